#include "KeyConfirmForm.h"

#include "KeyPageStyles.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kAccentBox = "color: rgb(255, 143, 31); font: 75 11pt \"微软雅黑\";"
                               " border: 3px solid rgb(52, 52, 86); border-radius: 8px;";

QFrame* framedRow(QWidget* page, const char* name) {
    auto* frame = new QFrame(page);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

} // namespace

void KeyConfirmForm::setupUi(QWidget* page, const char* headingColor, int okWidth) {
    auto* column = new QVBoxLayout(page);
    column->setSpacing(9);
    column->setContentsMargins(3, 3, 3, 3);
    column->addStretch(1);

    QFrame* frame_5 = framedRow(page, "frame_5");
    auto* headingRow = new QHBoxLayout(frame_5);
    label_3 = new QLabel(frame_5);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setMinimumHeight(30);
    label_3->setAlignment(Qt::AlignCenter);
    label_3->setStyleSheet(
        QStringLiteral("color: rgb(%1); font: 75 11pt \"微软雅黑\";").arg(QLatin1String(headingColor)));
    headingRow->addWidget(label_3);
    column->addWidget(frame_5);

    QFrame* frame_12 = framedRow(page, "frame_12");
    auto* keyRow = new QHBoxLayout(frame_12);
    label_KeyChar = new QLabel(frame_12);
    label_KeyChar->setObjectName(QStringLiteral("label_KeyChar"));
    label_KeyChar->setFixedHeight(30);
    label_KeyChar->setMaximumWidth(165);
    label_KeyChar->setMinimumWidth(165);
    label_KeyChar->setAlignment(Qt::AlignCenter);
    label_KeyChar->setStyleSheet(QString::fromUtf8(kAccentBox));
    keyRow->addWidget(label_KeyChar, 0, Qt::AlignHCenter);
    column->addWidget(frame_12);

    QFrame* frame = framedRow(page, "frame");
    // The buttons take their looks from the row's frame.
    frame->setStyleSheet(KeyPageStyles::accentButtons());
    auto* buttonRow = new QHBoxLayout(frame);
    buttonRow->setSpacing(15);
    buttonRow->addStretch(1);
    pushButton_OK = new QPushButton(frame);
    pushButton_OK->setObjectName(QStringLiteral("pushButton_OK"));
    // The design's width at least, wider where a language's word needs more.
    pushButton_OK->setMinimumSize(okWidth, 30);
    pushButton_OK->setMaximumHeight(30);
    buttonRow->addWidget(pushButton_OK);
    pushButton_Cancel = new QPushButton(frame);
    pushButton_Cancel->setObjectName(QStringLiteral("pushButton_Cancel"));
    pushButton_Cancel->setMinimumSize(75, 30);
    pushButton_Cancel->setMaximumHeight(30);
    buttonRow->addWidget(pushButton_Cancel);
    buttonRow->addStretch(1);
    column->addWidget(frame);
    column->addStretch(1);
}

void KeyConfirmForm::retranslateUi(QWidget* page, const QString& title, const QString& heading,
                                   const QString& ok, const QString& cancel) {
    page->setWindowTitle(title);
    label_3->setText(heading);
    pushButton_OK->setText(ok);
    pushButton_Cancel->setText(cancel);
}
