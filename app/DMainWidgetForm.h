#pragma once

#include <QString>

class ElidedLabel;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

// The main window's form, built in code with the object names that its code and style sheets use
// (translation context "DMainWidget", form size 1280 x 715).
class Ui_DMainWidget {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame_Bg = nullptr;
    QFrame* frame_Title = nullptr;
    QFrame* frame_4 = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page_TitleMode01 = nullptr;
    QPushButton* appLogo = nullptr;
    QLabel* label_AppName = nullptr;
    QWidget* page_TitleMode02 = nullptr;
    QPushButton* pushButton = nullptr;
    QFrame* frame_HidLikeName = nullptr;
    // The shown keyboard's product and model names, cut where they end when the header is short.
    ElidedLabel* label_ProductName = nullptr;
    ElidedLabel* label_DeviceName = nullptr;
    QLabel* label_SdkVer = nullptr;
    QFrame* frame_WindowOperate = nullptr;
    QFrame* frame_but = nullptr;
    QPushButton* pushButton_Setting = nullptr;
    QPushButton* pushButton_Min = nullptr;
    QPushButton* pushButton_Max = nullptr;
    QPushButton* pushButton_Close = nullptr;
    QFrame* frame_Main = nullptr;
    QStackedWidget* stackedWidget_Main = nullptr;
    QWidget* page_Device = nullptr;
    QVBoxLayout* page_DeviceLayout = nullptr;
    QWidget* page_Home = nullptr;
    QWidget* page_Macro = nullptr;
    QWidget* page_Linkage = nullptr;

    void setupUi(QWidget* DMainWidget);
    void retranslateUi(QWidget* DMainWidget);

    // A picture button: `normal` at rest, `active` on hover and press.
    static QString pictureButtonStyle(const QString& normal, const QString& active);
};

namespace Ui {
class DMainWidget : public Ui_DMainWidget {};
} // namespace Ui
