// The switch profile page: a key switches to another profile of its layer file. The key-assignment
// page shows it only for a key already bound to a profile, as the program offers no button for it.
#pragma once

#include "DKeyFunctionPage.h"

class QComboBox;
class QLabel;

class DChangProfilePage : public DKeyFunctionPage {
    Q_OBJECT
public:
    explicit DChangProfilePage(QWidget* parent = nullptr);

    void updateLanguage() override;
    void loadKeyOperateInfo() override;

public slots:
    void on_comboBox_Profile_currentIndexChanged(int index);

private:
    QLabel* label_2 = nullptr;
    QComboBox* comboBox_Profile = nullptr;
};
