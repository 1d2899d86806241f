// The Key Combination page: the current key sends one or two modifiers and a key, for example
// Left Ctrl + C. A click into the field opens the virtual keyboard in combination mode above it and
// asks the key-assignment page to capture the computer's keyboard; the keys picked on either are
// shown joined with "+", and a key that is no modifier, after at least one modifier, completes the
// combination, which is stored at once (type 2, value "mask,key").
#pragma once

#include "DKeyFunctionPage.h"
#include "KeyCombinationEntry.h"
#include "KeyPickForm.h"

#include <QMap>
#include <QString>

class KeyPickPopup;

class DKeyCombinationPage : public DKeyFunctionPage {
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget* parent = nullptr);
    ~DKeyCombinationPage() override;

    void updateLanguage() override;
    void loadKeyOperateInfo() override;
    void takeCapturedKey(int hidCode) override;
    // A key pressed on the computer's keyboard: the same as a click on the virtual keyboard.
    void addCapturedKey(int keyDec);
    void saveKeyOperateInfo();

    QString fieldText() const;
    const KeyCombinationEntry& entry() const { return m_entry; }
    KeyPickPopup* keyPicker() const { return m_picker; }

public slots:
    void onArrowWidgetHide();
    void onSoftKeyboardClicked_VirtualKB(int keyDec);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyPickForm ui;
    KeyPickPopup* m_picker = nullptr;
    QMap<int, QString> m_keyNameMap;
    KeyCombinationEntry m_entry;
};
