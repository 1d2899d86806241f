// The Key Combination page: the current key sends one or two modifiers and a key, for example
// Left Ctrl + C. A click into the field opens the virtual keyboard in combination mode above it and
// asks the key-assignment page to capture the computer's keyboard; the keys picked on either are
// shown joined with "+", and a key that is no modifier, after at least one modifier, completes the
// combination, which is stored at once (type 2, value "mask,key").
#pragma once

#include "DKeyPickPage.h"
#include "KeyCombinationEntry.h"

class DKeyCombinationPage : public DKeyPickPage {
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget* parent = nullptr);

    void updateLanguage() override;
    void loadKeyOperateInfo() override;
    void takeCapturedKey(int hidCode) override;
    // A key pressed on the computer's keyboard: the same as a click on the virtual keyboard.
    void addCapturedKey(int keyDec);
    void saveKeyOperateInfo();

    const KeyCombinationEntry& entry() const { return m_entry; }

public slots:
    void onArrowWidgetHide() override;
    void onSoftKeyboardClicked_VirtualKB(int keyDec) override;

protected:
    void pickerOpening() override;

private:
    KeyCombinationEntry m_entry;
};
