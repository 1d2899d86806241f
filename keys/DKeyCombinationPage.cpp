#include "DKeyCombinationPage.h"

#include "DDataManager.h"
#include "DVirtualKeyboardTool.h"
#include "KeyPickPopup.h"

#include <QDebug>
#include <QLineEdit>

DKeyCombinationPage::DKeyCombinationPage(QWidget* parent)
    : DKeyPickPage({1, "DKeyCombinationPage", {458, 179}, "label_5", "frame_7", "lineEdit_keyCombination"},
                   parent) {
    updateLanguage();
}

void DKeyCombinationPage::updateLanguage() {
    retranslate(tr("Form"), tr("Key Combination"), tr("Enter key?"));
}

void DKeyCombinationPage::loadKeyOperateInfo() {
    takeSnapshotAndNames();
    m_entry.reset();
    // The virtual keyboard shows what the page holds: nothing entered yet.
    if (m_picker->hasKeyboard())
        m_picker->keyboard()->clearSelection();
    const KeyItem item = storedItem();
    if (!item.exists() || item.typeNumber() != 2)
        return;
    // Only a display: the next key entered begins a new combination.
    const QString shown = KeyCombinationEntry::describe(item.value, m_keyNameMap);
    if (!shown.isEmpty())
        ui.show(shown);
}

void DKeyCombinationPage::pickerOpening() {
    m_picker->keyboard()->setCombinationActive(true);
}

void DKeyCombinationPage::onArrowWidgetHide() {
    // Hiding a pop-up that still has the focus deactivates it once more: the capture ends once.
    if (!m_picker->isShown())
        return;
    emit sigMesgStartOrStopHook(false);
    qDebug() << "------------------------------ [onArrowWidgetHide] --------------------------";
    m_picker->keyboard()->setCombinationActive(false);
    m_picker->hide();
}

void DKeyCombinationPage::onSoftKeyboardClicked_VirtualKB(int keyDec) {
    DVirtualKeyboardTool* keyboard = m_picker->keyboard();
    switch (m_entry.take(keyDec, m_keyNameMap)) {
    case KeyCombinationEntry::Step::ClearSelection:
        keyboard->clearSelection();
        break;
    case KeyCombinationEntry::Step::Refused:
        keyboard->unselectKey(keyDec);
        break;
    case KeyCombinationEntry::Step::Collecting:
        ui.show(m_entry.shownText());
        break;
    case KeyCombinationEntry::Step::Completed:
        ui.show(m_entry.shownText());
        keyboard->clearSelection();
        saveKeyOperateInfo();
        break;
    case KeyCombinationEntry::Step::Unnamed:
        // The entry ended without a combination; the keyboard lets its keys go with it.
        keyboard->clearSelection();
        break;
    }
}

void DKeyCombinationPage::takeCapturedKey(int hidCode) {
    addCapturedKey(hidCode);
}

void DKeyCombinationPage::addCapturedKey(int keyDec) {
    onSoftKeyboardClicked_VirtualKB(keyDec);
}

void DKeyCombinationPage::saveKeyOperateInfo() {
    if (m_entry.modifierMask() == 0 || m_entry.finalKey() == 0)
        return;
    saveKeyItem(2, QStringLiteral("1"), QStringLiteral("1"),
                KeyCombinationEntry::valueText(m_entry.modifierMask(), m_entry.finalKey()));
    m_entry.clearCombination();
}
