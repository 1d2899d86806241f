// The key-config page: a key locks the keyboard or the Windows key, queries the power level or
// switches the connection to USB, the 2.4 GHz receiver or one of three Bluetooth channels.
#pragma once

#include "DKeyEventChoicePage.h"

class DKeyConfigFunctionPage : public DKeyEventChoicePage {
    Q_OBJECT
public:
    explicit DKeyConfigFunctionPage(QWidget* parent = nullptr);

protected:
    void retranslateExtra() override;
};
