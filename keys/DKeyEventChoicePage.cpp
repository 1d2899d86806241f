#include "DKeyEventChoicePage.h"

#include "KeyPageStyles.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const char* const kScrollStyle =
    "QScrollBar:vertical{width: 4px; background: transparent; margin: 3px 0px 3px 0px;}"
    "QScrollBar::handle:vertical{background: rgb(75,75,111); min-height: 20px; border-radius: 2px;}"
    "QScrollBar::handle:vertical:hover{background: rgb(255,143,31);}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(52,52,86); border-radius: "
    "2px;}"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}";

} // namespace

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

    QWidget* gridOwner = this;
    if (form.scrolls) {
        auto* widget_4 = new QWidget(this);
        widget_4->setObjectName(QStringLiteral("widget_4"));
        widget_4->setMinimumHeight(50);
        widget_4->setStyleSheet(QString::fromLatin1(kScrollStyle));
        auto* verticalLayout_10 = new QVBoxLayout(widget_4);
        verticalLayout_10->setSpacing(0);
        verticalLayout_10->setContentsMargins(0, 0, 0, 0);
        auto* scrollArea = new QScrollArea(widget_4);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setWidgetResizable(true);
        auto* contents = new QWidget;
        contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        contents->setGeometry(0, 0, 520, 188);
        contents->setStyleSheet(
            QStringLiteral("#scrollAreaWidgetContents{background-color: rgb(26, 27, 49);}"));
        scrollArea->setWidget(contents);
        verticalLayout_10->addWidget(scrollArea);
        column->addWidget(widget_4);
        gridOwner = contents;
    }
    auto* grid = new QGridLayout;
    grid->setObjectName(QString::fromLatin1(form.gridName));
    grid->setSpacing(6);
    if (form.scrolls) {
        auto* verticalLayout_11 = new QVBoxLayout(gridOwner);
        verticalLayout_11->setSpacing(14);
        verticalLayout_11->setContentsMargins(0, 0, 0, 0);
        verticalLayout_11->addLayout(grid);
    } else {
        column->addLayout(grid);
    }
    column->addStretch(1);

    // Clicks, also on the checked button, store at once; the buttons check one another out.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < m_choices.size(); ++i) {
        const KeyEventChoice& c = m_choices.at(i);
        auto* radio = new QRadioButton(gridOwner);
        radio->setObjectName(QString::fromLatin1(c.button));
        grid->addWidget(radio, c.row, c.column);
        radio->setVisible(c.shown);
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
