#include "DKeyEventChoicePage.h"

#include "KeyEventList.h"
#include "KeyPageStyles.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

DKeyEventChoicePage::DKeyEventChoicePage(const Form& form, const QVector<KeyEventChoice>& choices,
                                         QWidget* parent)
    : DKeyFunctionPage(parent), m_form(form), m_choices(choices) {
    setObjectName(QString::fromLatin1(form.context));
    resize(form.size);
    setStyleSheet(KeyPageStyles::radioPage());
    auto* column = new QVBoxLayout(this);
    column->setSpacing(9);
    column->setContentsMargins(3, 3, 3, 3);
    m_title = new QLabel(this);
    m_title->setObjectName(QString::fromLatin1(form.titleLabel));
    m_title->setMaximumHeight(20);
    column->addWidget(m_title);

    // The choices flow into as many columns as their texts leave room for, and scroll when the
    // rows are more than the page shows: no language's longer words cut a text short.
    m_list = new KeyEventList(this);
    m_list->setObjectName(QStringLiteral("widget_4"));
    column->addWidget(m_list);
    m_list->grid()->setObjectName(QString::fromLatin1(form.gridName));
    column->addStretch(1);

    // Clicks, also on the checked button, store at once; the buttons check one another out.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < m_choices.size(); ++i) {
        const KeyEventChoice& c = m_choices.at(i);
        auto* radio = new QRadioButton(m_list->contents());
        radio->setObjectName(QString::fromLatin1(c.button));
        radio->setVisible(c.shown);
        m_list->addButton(radio, c.row, c.column);
        group->addButton(radio, i);
        m_buttons.append(radio);
        connect(radio, &QRadioButton::clicked, this, [this, i] { choose(i); });
    }
    updateLanguage();
}

void DKeyEventChoicePage::updateLanguage() {
    setWindowTitle(QCoreApplication::translate(m_form.context, m_form.context));
    m_title->setText(QCoreApplication::translate(m_form.context, m_form.title));
    for (int i = 0; i < m_choices.size(); ++i)
        m_buttons[i]->setText(QCoreApplication::translate(m_form.context, m_choices.at(i).text));
    retranslateExtra();
    // Other texts, other widths: the list may need fewer columns, or allow more again.
    m_list->arrange();
}

int DKeyEventChoicePage::checkedChoice() const {
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->isChecked())
            return i;
    return -1;
}

void DKeyEventChoicePage::uncheckAll() {
    // An exclusive group keeps one button checked; a page without a choice shows none.
    for (QRadioButton* b : m_buttons) {
        b->setAutoExclusive(false);
        b->setChecked(false);
    }
    QButtonGroup* group = m_buttons.isEmpty() ? nullptr : m_buttons.first()->group();
    if (group)
        group->setExclusive(false);
    for (QRadioButton* b : m_buttons)
        b->setChecked(false);
    if (group)
        group->setExclusive(true);
}

void DKeyEventChoicePage::showStored() {
    uncheckAll();
    const int choice = KeyEventChoices::choiceFor(m_choices, storedItem());
    if (choice >= 0)
        m_buttons[choice]->setChecked(true);
}

void DKeyEventChoicePage::loadKeyOperateInfo() {
    takeSnapshot();
    showStored();
}

void DKeyEventChoicePage::choose(int choice) {
    const KeyEventChoice& c = m_choices.at(choice);
    // A refused store leaves the page showing what the key really has.
    if (!saveKeyItem(c.type, QStringLiteral("1"), QString::number(c.p2), QString::fromLatin1(c.value)))
        showStored();
}
