#include "DKeyFunctionPage.h"

DKeyFunctionPage::DKeyFunctionPage(QWidget* parent) : QWidget(parent) {}

void DKeyFunctionPage::takeCapturedKey(int hidCode) {
    Q_UNUSED(hidCode)
}

void DKeyFunctionPage::takeSnapshot() {
    m_target = KeyItemTarget::current();
}

KeyItem DKeyFunctionPage::storedItem() const {
    return KeyItemStore::read(m_target.profilePath, m_target.profileIndex, m_target.keyCode);
}

bool DKeyFunctionPage::snapshotShown() const {
    const KeyItemTarget shown = KeyItemTarget::current();
    return m_target.profilePath == shown.profilePath && m_target.profileIndex == shown.profileIndex;
}

bool DKeyFunctionPage::saveKeyItem(int type, const QString& p1, const QString& p2, const QString& value) {
    if (!snapshotShown())
        return report(KeyItemStore::Result::NoKey, type);
    return report(KeyItemStore::store(m_target, type, p1, p2, value), type);
}

bool DKeyFunctionPage::removeKeyItem() {
    if (!snapshotShown())
        return report(KeyItemStore::Result::NoKey, noKeyOperateType);
    return report(KeyItemStore::remove(m_target), noKeyOperateType);
}

bool DKeyFunctionPage::report(KeyItemStore::Result result, int type) {
    switch (result) {
    case KeyItemStore::Result::Stored:
        emit sigShoudUpdateKeyboard(m_target.keyCode);
        emit sigCustomKeyInfoSaveSuccessful();
        return true;
    case KeyItemStore::Result::NoKey:
        emit sigCustomKeyInfoSaveFailed(noKeyOperateType, 0);
        return false;
    case KeyItemStore::Result::NoProfile:
        emit sigCustomKeyInfoSaveFailed(type, SaveNoProfile);
        return false;
    case KeyItemStore::Result::TooLong:
        emit sigCustomKeyInfoSaveFailed(type, SaveTooLong);
        return false;
    case KeyItemStore::Result::MacroMissing:
        emit sigCustomKeyInfoSaveFailed(type, SaveMacroMissing);
        return false;
    case KeyItemStore::Result::Failed:
        break;
    }
    emit sigCustomKeyInfoSaveFailed(type, SaveWriteFailed);
    return false;
}
