// What the key-assignment page needs of each of its function pages: a page built once inside its
// stack page that shows the current key's stored item when loaded and stores the key's new item
// through the key-item store, reporting every store by signals.
#pragma once

#include "KeyItemStore.h"

#include <QWidget>

class DKeyFunctionPage : public QWidget {
    Q_OBJECT
public:
    // Error indices of sigCustomKeyInfoSaveFailed besides the pages' own (0 and up).
    enum SaveError {
        SaveWriteFailed = -1,
        SaveNoProfile = -2,
        SaveTooLong = -3,
        SaveMacroMissing = -4,
        SaveNotAFile = -5,
        SaveWindowsProgram = -6
    };
    // The operate type that reports a store without a key ("Please select one Key first").
    static constexpr int noKeyOperateType = 10;

    explicit DKeyFunctionPage(QWidget* parent = nullptr);

    virtual void updateLanguage() = 0;
    // Takes the current key, key name, layer file and profile from the data object and shows the
    // key's stored item when it is one of the page's own.
    virtual void loadKeyOperateInfo() = 0;
    // A key pressed while the global hook captures for this page (HID usage code). Only the pages
    // that pick keys use it.
    virtual void takeCapturedKey(int hidCode);

    const KeyItemTarget& target() const { return m_target; }

signals:
    void sigShoudUpdateKeyboard(int keyCode);
    void sigClickedCancel();
    void sigCustomKeyInfoSaveSuccessful();
    void sigCustomKeyInfoSaveFailed(int operateType, int errorIndex);
    void sigMesgStartOrStopHook(bool isStartHook);

protected:
    // The snapshot every later save works on.
    void takeSnapshot();
    // The snapshot key's item as stored now.
    KeyItem storedItem() const;
    // Stores the snapshot key's item and reports it: on success the key code (for its mark), then
    // the success signal; otherwise the failure signal with the reason, and nothing else.
    bool saveKeyItem(int type, const QString& p1, const QString& p2, const QString& value);
    // Removes the snapshot key's item and reports it as a store without a type.
    bool removeKeyItem();
    // Reports a store result of the key-item store as saveKeyItem does.
    bool report(KeyItemStore::Result result, int type);

    KeyItemTarget m_target;

private:
    // Whether the snapshot's layer file and profile are still the ones shown. An answer that comes
    // after another keyboard, layer or profile was shown (or none) is about a key no longer chosen.
    bool snapshotShown() const;
};
