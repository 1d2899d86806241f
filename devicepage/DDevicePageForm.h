#pragma once

#include <QString>

class BatteryItem;
class DBatteryState;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The device page's form, built in code with the object names that its code and style sheets use
// (translation context "DDevicePage", form size 1280 x 700): the device list column with the
// company link, and the stack of the shown keyboard's page and the no-device page.
class Ui_DDevicePage {
public:
    QFrame* frame_left = nullptr;
    QLabel* label = nullptr;
    QScrollArea* scrollArea_2 = nullptr;
    QWidget* scrollAreaWidgetContents_2 = nullptr;
    // The device list's tiles, above its closing spacer ("verticalLayout_17").
    QVBoxLayout* deviceListLayout = nullptr;
    QLabel* label_Url = nullptr;
    QStackedWidget* stackedWidget_3 = nullptr;
    QWidget* page_HaveDevice = nullptr;
    QWidget* page_TipShow = nullptr;
    QWidget* hidDeviceShowFrame = nullptr;
    QToolButton* toolButton_CustomKey = nullptr;
    QToolButton* toolButton_LightConfig = nullptr;
    QToolButton* toolButton_Performance = nullptr;
    QToolButton* toolButton_MacroDialog = nullptr;
    QPushButton* pushButton_Test = nullptr;
    QPushButton* pushButton_ChangModeTest = nullptr;
    QLabel* label_ChangModeTest = nullptr;
    QPushButton* pushButton_MoreSmall = nullptr;
    QPushButton* pushButton_MoreBig = nullptr;
    QLabel* label_Multiple = nullptr;
    QLabel* label_Mode = nullptr;
    QLabel* label_Charging = nullptr;
    BatteryItem* label_ElectricityNum = nullptr;
    QStackedWidget* stackedWidget_2 = nullptr;
    QComboBox* comboBox_profileList = nullptr;
    QLineEdit* lineEdit_profileName = nullptr;
    QPushButton* pushButton_Save = nullptr;
    QPushButton* pushButton_Cancel = nullptr;
    QPushButton* pushButton_ProfileOperate = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page_CustomKeys = nullptr;
    QWidget* page_LightsConfig = nullptr;
    QWidget* page_Performance = nullptr;
    QLabel* label_Tip = nullptr;

    void setupUi(QWidget* DDevicePage);
    // The page's own texts; the link under the list shows companyLink.
    void retranslateUi(const QString& companyLink);
    // The address the link opens: the one the program's default settings name, or the maker's site.
    static QString defaultCompanyLink();
    // The tool bar's battery icon, gauge and connection label; while the gauge sweeps the page's
    // clock sets its level.
    void showBattery(const DBatteryState& battery);
};

namespace Ui {
class DDevicePage : public Ui_DDevicePage {};
} // namespace Ui
