#include "DResetDefaultPage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

DResetDefaultPage::DResetDefaultPage(QWidget* parent) : DKeyFunctionPage(parent) {
    setObjectName(QStringLiteral("DResetDefaultPage"));
    resize(465, 179);
    ui.setupUi(this, "195, 195, 195", 165);
    retranslateForm("A");
    ui.pushButton_OK->setText(QCoreApplication::translate("QObject", "OK"));
    ui.pushButton_Cancel->setText(QCoreApplication::translate("QObject", "Cancel"));
    ui.pushButton_Cancel->hide();
    QMetaObject::connectSlotsByName(this);
}

void DResetDefaultPage::retranslateForm(const char* keyText) {
    ui.retranslateUi(this, tr("Form"), tr("Default"), tr("OK"), tr("Cancel"));
    ui.label_KeyChar->setText(QString::fromLatin1(keyText));
}

void DResetDefaultPage::updateLanguage() {
    retranslateForm("A");
    if (m_loaded)
        showKeyName();
}

void DResetDefaultPage::showKeyName() {
    ui.label_KeyChar->setText(m_target.hasKey() ? m_target.keyName : QStringLiteral("NULL"));
}

void DResetDefaultPage::loadKeyOperateInfo() {
    takeSnapshot();
    m_loaded = true;
    showKeyName();
}

void DResetDefaultPage::clearKey() {
    m_target.keyCode = -1;
    m_target.keyName = QStringLiteral("NULL");
    m_loaded = true;
    showKeyName();
}

QString DResetDefaultPage::keyLabelText() const {
    return ui.label_KeyChar->text();
}

void DResetDefaultPage::on_pushButton_OK_clicked() {
    // A remove reports like a store, except that the key page listens to the key code for
    // clearing the mark.
    removeKeyItem();
}

void DResetDefaultPage::on_pushButton_Cancel_clicked() {
    emit sigClickedCancel();
}
