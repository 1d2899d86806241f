#include "DChangeKeyPage.h"

#include "DDataManager.h"
#include "DVirtualKeyboardTool.h"
#include "KeyPickPopup.h"
#include "SoftKeyboardLayout.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLineEdit>

DChangeKeyPage::DChangeKeyPage(QWidget* parent)
    : DKeyPickPage({0, "DChangeKeyPage", {463, 177}, "label_4", "frame_6", "lineEdit_changForKey"}, parent) {
    updateLanguage();
}

void DChangeKeyPage::updateLanguage() {
    retranslate(tr("Form"), tr("Remap Key"), tr("Remap with key?"));
}

void DChangeKeyPage::loadKeyOperateInfo() {
    takeSnapshotAndNames();
    m_targetCode = -1;
    const KeyItem item = storedItem();
    if (!item.exists() || item.typeNumber() != 0)
        return;
    bool ok = false;
    const int target = item.value.trimmed().toInt(&ok);
    if (ok && m_keyNameMap.contains(target))
        ui.show(m_keyNameMap.value(target));
}

void DChangeKeyPage::onArrowWidgetHide() {
    // Hiding a pop-up that still has the focus deactivates it once more: the capture ends once.
    if (!m_picker->isShown())
        return;
    emit sigMesgStartOrStopHook(false);
    m_picker->hide();
}

void DChangeKeyPage::onSoftKeyboardClicked_VirtualKB(int keyDec) {
    qDebug() << "---------------------------- [Virtual Keyboard] keyDec:" << keyDec;
    const QMap<int, QString> names =
        SoftKeyboardLayout::namedNow(DDataManager::getInstance()->getKeyNameMap());
    if (names.contains(keyDec))
        ui.show(names.value(keyDec));
    setRemapKey(keyDec);
}

void DChangeKeyPage::takeCapturedKey(int hidCode) {
    setRemapKey(hidCode);
}

void DChangeKeyPage::setRemapKey(int keyDec) {
    if (keyDec == m_targetCode || !m_keyNameMap.contains(keyDec))
        return;
    ui.show(m_keyNameMap.value(keyDec));
    m_targetCode = keyDec;
    saveKeyOperateInfo();
}

void DChangeKeyPage::saveKeyOperateInfo() {
    if (m_targetCode == -1)
        return;
    saveKeyItem(0, QStringLiteral("1"), QStringLiteral("1"), QString::number(m_targetCode));
    m_targetCode = -1;
}
