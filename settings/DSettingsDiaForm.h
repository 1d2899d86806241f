#pragma once

#include <Qt>

class DSettingsDia;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

// The settings dialog's form, built in code with the object names the dialog's slots and style
// sheets use (translation context "DSettingsDia"): a rounded dark card with a title bar, the
// General and About buttons on the left and a two-page stack on the right.
class Ui_DSettingsDia {
public:
    QFrame* frame_16 = nullptr;
    QFrame* frame_Title = nullptr;
    QFrame* frame_LogoSet = nullptr;
    QLabel* label_Title = nullptr;
    QPushButton* pushButton_Close = nullptr;
    QFrame* frame_Bg = nullptr;
    QFrame* frame_3 = nullptr;
    QFrame* frame_4 = nullptr;
    QPushButton* pushButton_General = nullptr;
    QPushButton* pushButton_About = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page_Settings = nullptr;
    QFrame* frame_5 = nullptr;
    QLabel* label = nullptr;
    QComboBox* comboBox_Language = nullptr;
    QFrame* frame_6 = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* comboBox_Theme = nullptr;
    QCheckBox* checkBox_UsingBgImage = nullptr;
    QFrame* frame_7 = nullptr;
    QLabel* label_3 = nullptr;
    QCheckBox* checkBox_AutoStart = nullptr;
    QCheckBox* checkBox_Close = nullptr;
    QFrame* frame_11 = nullptr;
    QLabel* label_4 = nullptr;
    QPushButton* pushButton_UpgradeCheck = nullptr;
    QFrame* frame_18 = nullptr;
    QPushButton* pushButton_feedbock = nullptr;
    QPushButton* pushButton_support = nullptr;
    QFrame* frame_19 = nullptr;
    QPushButton* pushButton_feedbock02 = nullptr;
    QPushButton* pushButton_support02 = nullptr;
    QWidget* page_TipInfo = nullptr;
    QFrame* frame_CompanyLogo = nullptr;
    QLabel* label_AppName = nullptr;
    QLabel* label_APP = nullptr;
    QLabel* label_Copyright = nullptr;
    QLabel* label_AppVersion = nullptr;
    QFrame* frame_15 = nullptr;
    QPushButton* pushButton_CheckAppUpdate = nullptr;
    QFrame* frame_Link = nullptr;
    QLabel* label_Link = nullptr;

    // Builds the tree, sets the texts and connects the dialog's on_<object>_<signal> slots.
    void setupUi(DSettingsDia* dialog);
    // The line between the General/About column and the pages, on the column's side facing them.
    void placeColumnLine(Qt::LayoutDirection direction);
    void retranslateUi(DSettingsDia* dialog);
};

namespace Ui {
class DSettingsDia : public Ui_DSettingsDia {};
} // namespace Ui
