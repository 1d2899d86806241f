#include "KeyPickForm.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kFieldWidth = 200;

QFrame* framedRow(QWidget* page, const char* name) {
    auto* frame = new QFrame(page);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

} // namespace

void KeyPickForm::setupUi(QWidget* page, const char* headingName, const char* editFrameName,
                          const char* editName) {
    auto* verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(9);
    verticalLayout->setContentsMargins(3, 3, 3, 3);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    QFrame* frame = framedRow(page, "frame");
    auto* horizontalLayout = new QHBoxLayout(frame);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    heading = new QLabel(frame);
    heading->setObjectName(QString::fromLatin1(headingName));
    heading->setMinimumHeight(30);
    heading->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(heading);
    verticalLayout->addWidget(frame);

    QFrame* editFrame = framedRow(page, editFrameName);
    auto* horizontalLayout_2 = new QHBoxLayout(editFrame);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(9);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    edit = new QLineEdit(editFrame);
    edit->setObjectName(QString::fromLatin1(editName));
    edit->setMinimumSize(kFieldWidth, 26);
    edit->setAlignment(Qt::AlignCenter);
    horizontalLayout_2->addWidget(edit);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(editFrame);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    page->setStyleSheet(
        QStringLiteral("QLabel#%1{color: rgb(195, 195, 195); font: 75 11pt \"微软雅黑\";}"
                       "QLineEdit{color: rgb(175, 175, 175); font: 75 10pt \"微软雅黑\";"
                       " background-color: rgb(26, 27, 49); border: 1px solid rgb(175, 175, 175);"
                       " border-radius: 4px;}"
                       "QLineEdit:hover, QLineEdit:focus{border: 1px solid rgb(255, 143, 31);}")
            .arg(QLatin1String(headingName)));
}

void KeyPickForm::retranslateUi(QWidget* page, const QString& title, const QString& headingText,
                                const QString& placeholder) {
    page->setWindowTitle(title);
    heading->setText(headingText);
    edit->setPlaceholderText(placeholder);
    // The field is 200 wide by design; a hint a language makes longer widens it rather than being
    // cut: the border, the field's own text margin of 2 on each side, and a little air.
    edit->ensurePolished();
    edit->setMinimumWidth(std::max(kFieldWidth, edit->fontMetrics().horizontalAdvance(placeholder) + 12));
}

void KeyPickForm::show(const QString& text) {
    edit->clear();
    edit->setMaxLength(qMax(1, text.size()));
    edit->setText(text);
}
