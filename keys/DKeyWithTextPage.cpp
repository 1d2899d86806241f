#include "DKeyWithTextPage.h"

#include "KeyPageStyles.h"
#include "KeyTextLimits.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

DKeyWithTextPage::DKeyWithTextPage(QWidget* parent) : DKeyFunctionPage(parent) {
    setObjectName(QStringLiteral("DKeyWithTextPage"));
    resize(460, 174);
    setStyleSheet(
        KeyPageStyles::textPage() +
        QStringLiteral(
            "QScrollBar:vertical{width: 4px; background: transparent; margin: 3px 0px 3px 0px;}"
            "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 51); min-height: 20px; border-radius: "
            "1px;}"
            "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 77);}"
            "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(35, 35, 35);"
            " border-radius: 4px;}"
            "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(3);
    column->setContentsMargins(3, 3, 3, 3);
    auto* frame_10 = new QFrame(this);
    frame_10->setObjectName(QStringLiteral("frame_10"));
    auto* textColumn = new QVBoxLayout(frame_10);
    textColumn->setSpacing(3);
    textColumn->setContentsMargins(0, 0, 0, 0);
    label_8 = new QLabel(frame_10);
    label_8->setObjectName(QStringLiteral("label_8"));
    textColumn->addWidget(label_8);
    textEdit_keyText = new QTextEdit(frame_10);
    textEdit_keyText->setObjectName(QStringLiteral("textEdit_keyText"));
    textEdit_keyText->setAcceptRichText(false);
    textColumn->addWidget(textEdit_keyText);
    column->addWidget(frame_10, 1);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setStyleSheet(KeyPageStyles::accentButtons());
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(15);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    pushButton_OK = new QPushButton(frame);
    pushButton_OK->setObjectName(QStringLiteral("pushButton_OK"));
    // The design's width at least, wider where a language's word needs more.
    pushButton_OK->setMinimumSize(75, 30);
    pushButton_OK->setMaximumHeight(30);
    row->addWidget(pushButton_OK);
    pushButton_Cancel = new QPushButton(frame);
    pushButton_Cancel->setObjectName(QStringLiteral("pushButton_Cancel"));
    pushButton_Cancel->setMinimumSize(75, 30);
    pushButton_Cancel->setMaximumHeight(30);
    row->addWidget(pushButton_Cancel);
    row->addStretch(1);
    column->addWidget(frame);
    retranslateForm();
    textEdit_keyText->setPlaceholderText(QCoreApplication::translate("QObject", "Enter text ..."));
    pushButton_OK->setText(QCoreApplication::translate("QObject", "OK"));
    pushButton_Cancel->setText(QCoreApplication::translate("QObject", "Cancel"));
    QMetaObject::connectSlotsByName(this);
}

void DKeyWithTextPage::retranslateForm() {
    setWindowTitle(tr("Form"));
    label_8->setText(tr("Text"));
    textEdit_keyText->setPlaceholderText(tr("Enter text ..."));
    pushButton_OK->setText(tr("OK"));
    pushButton_Cancel->setText(tr("Cancel"));
}

void DKeyWithTextPage::updateLanguage() {
    retranslateForm();
}

void DKeyWithTextPage::loadKeyOperateInfo() {
    takeSnapshot();
    textEdit_keyText->clear();
    textEdit_keyText->setFocus();
    const KeyItem item = storedItem();
    if (item.typeNumber() == 6) {
        textEdit_keyText->setPlainText(KeyTextLimits::cutLoaded(item.value));
        textEdit_keyText->moveCursor(QTextCursor::End);
    }
}

void DKeyWithTextPage::on_textEdit_keyText_textChanged() {
    const QString text = textEdit_keyText->toPlainText();
    if (text.size() <= KeyTextLimits::maxUnits) {
        m_text = text;
        return;
    }
    int cursor = textEdit_keyText->textCursor().position();
    const QString kept = KeyTextLimits::cutInserted(text, cursor);
    // Setting the kept text runs this handler again, which takes it as the copy.
    textEdit_keyText->setPlainText(kept);
    QTextCursor at = textEdit_keyText->textCursor();
    at.setPosition(cursor);
    textEdit_keyText->setTextCursor(at);
}

void DKeyWithTextPage::on_pushButton_OK_clicked() {
    if (m_text.isEmpty()) {
        emit sigCustomKeyInfoSaveFailed(6, 0);
        return;
    }
    saveKeyItem(6, QStringLiteral("1"), QStringLiteral("1"), m_text);
}

void DKeyWithTextPage::on_pushButton_Cancel_clicked() {
    emit sigClickedCancel();
}
