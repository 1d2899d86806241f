// The Remap Key page: the current key takes the function of another key. A click into the field
// opens the virtual keyboard above it and asks the key-assignment page to capture the computer's
// keyboard; the next key picked on either is shown and stored at once as the key's remap item
// (type 0, value the picked key's code, -10 for Fn). Closing the pop-up ends the capture.
#pragma once

#include "DKeyPickPage.h"

class DChangeKeyPage : public DKeyPickPage {
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget* parent = nullptr);

    void updateLanguage() override;
    void loadKeyOperateInfo() override;
    void takeCapturedKey(int hidCode) override;
    // Makes keyDec the remap target and stores it; a code without a label is dropped.
    void setRemapKey(int keyDec);
    void saveKeyOperateInfo();

public slots:
    void onArrowWidgetHide() override;
    void onSoftKeyboardClicked_VirtualKB(int keyDec) override;

private:
    int m_targetCode = -1;
};
