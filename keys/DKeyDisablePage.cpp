#include "DKeyDisablePage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

DKeyDisablePage::DKeyDisablePage(QWidget* parent) : DKeyFunctionPage(parent) {
    setObjectName(QStringLiteral("DKeyDisablePage"));
    resize(468, 173);
    ui.setupUi(this, "175, 175, 175", 75);
    retranslateForm("B");
    ui.pushButton_OK->setText(QCoreApplication::translate("QObject", "OK"));
    ui.pushButton_Cancel->setText(QCoreApplication::translate("QObject", "Cancel"));
    QMetaObject::connectSlotsByName(this);
}

void DKeyDisablePage::retranslateForm(const char* keyText) {
    ui.retranslateUi(this, tr("Form"), tr("Disable"), tr("OK"), tr("Cancel"));
    ui.label_KeyChar->setText(QString::fromLatin1(keyText));
}

void DKeyDisablePage::updateLanguage() {
    retranslateForm("B");
    if (m_loaded)
        ui.label_KeyChar->setText(m_target.keyName);
}

void DKeyDisablePage::loadKeyOperateInfo() {
    takeSnapshot();
    m_loaded = true;
    ui.label_KeyChar->setText(m_target.keyName);
}

QString DKeyDisablePage::keyLabelText() const {
    return ui.label_KeyChar->text();
}

void DKeyDisablePage::on_pushButton_OK_clicked() {
    saveKeyItem(5, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("-1"));
}

void DKeyDisablePage::on_pushButton_Cancel_clicked() {
    emit sigClickedCancel();
}
