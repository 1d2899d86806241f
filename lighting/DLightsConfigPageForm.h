// The lighting page's form, built in code with the object names its code reaches (translation
// context "DLightsConfigPage"): layout, sizes, texts and looks; the mode and direction buttons show
// their pictures. The page creates the sliders and the colour knob into the empty host frames, and
// the custom-light rows into verticalLayout_39.
#pragma once

#include <QList>

class QCheckBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

class Ui_DLightsConfigPage {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame_Bg02 = nullptr;
    QFrame* frame_Top = nullptr;
    QFrame* frame_2 = nullptr;
    QLabel* label = nullptr;
    QFrame* frame_3 = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page_KeyboardLightMode = nullptr;
    QHBoxLayout* horizontalLayout_20 = nullptr;
    QWidget* page_SideLightMode = nullptr;
    QHBoxLayout* horizontalLayout_21 = nullptr;
    QToolButton* toolButton_Static = nullptr;
    QToolButton* toolButton_Neon = nullptr;
    QToolButton* toolButton_Breath = nullptr;
    QToolButton* toolButton_Wave = nullptr;
    QToolButton* toolButton_Twinkle = nullptr;
    QToolButton* toolButton_Snack = nullptr;
    QToolButton* toolButton_Radar = nullptr;
    QToolButton* toolButton_AutoRipple = nullptr;
    QToolButton* toolButton_Striation = nullptr;
    QToolButton* toolButton_Aurora = nullptr;
    QToolButton* toolButton_Ripple = nullptr;
    QToolButton* toolButton_Reactive = nullptr;
    QToolButton* toolButton_Cross = nullptr;
    QToolButton* toolButton_MouseDPI = nullptr;
    QToolButton* toolButton_Fireworks = nullptr;
    QToolButton* toolButton_SpeedRespond = nullptr;
    QToolButton* toolButton_MusicalRhythm = nullptr;
    QToolButton* toolButton_CustomLed = nullptr;
    QToolButton* toolButton_SideStatic = nullptr;
    QToolButton* toolButton_SideNeon = nullptr;
    QToolButton* toolButton_SideBreath = nullptr;
    QToolButton* toolButton_SideWave = nullptr;
    QToolButton* toolButton_SideCollision = nullptr;
    QToolButton* toolButton_SideClose = nullptr;

    QFrame* frame_Bottom = nullptr;
    QFrame* frame_A = nullptr;
    QFrame* frame_Brightness = nullptr;
    QLabel* label_24 = nullptr;
    QLabel* label_MusicUnavailable = nullptr;
    QFrame* frame_SliderBrightness = nullptr;
    QHBoxLayout* horizontalLayout_19 = nullptr;
    QFrame* frame_Speed = nullptr;
    QLabel* label_25 = nullptr;
    QFrame* frame_SliderSpeed = nullptr;
    QHBoxLayout* horizontalLayout_18 = nullptr;
    QFrame* frame_DirectionMain = nullptr;
    QLabel* label_26 = nullptr;
    QFrame* frame_8888 = nullptr;
    QHBoxLayout* horizontalLayout_12 = nullptr;
    QPushButton* pushButton_Left = nullptr;
    QPushButton* pushButton_Right = nullptr;
    QPushButton* pushButton_Up = nullptr;
    QPushButton* pushButton_Down = nullptr;
    QPushButton* pushButton_Gather = nullptr;
    QPushButton* pushButton_Dispersion = nullptr;
    QPushButton* pushButton_CW = nullptr;
    QPushButton* pushButton_UnCW = nullptr;

    QFrame* frame_B = nullptr;
    QToolButton* toolButton_LightSelectTypeChanged = nullptr;

    QFrame* frame_C = nullptr;
    QFrame* frame_7 = nullptr;
    QLabel* label_LightMode = nullptr;
    QFrame* frame_6 = nullptr;
    QFrame* frame_23 = nullptr;
    QFrame* frame = nullptr;
    QCheckBox* checkBox_FullColorMode = nullptr;
    QPushButton* pushButton = nullptr;
    QFrame* frame_4 = nullptr;
    QLabel* label_2 = nullptr;
    QFrame* frame_24 = nullptr;
    QFrame* frame_5 = nullptr;
    QPushButton* pushButton_TopColor = nullptr;
    QLabel* label_3 = nullptr;
    QFrame* frame_25 = nullptr;
    QFrame* frame_13 = nullptr;
    QPushButton* pushButton_BottomColor = nullptr;
    QLabel* label_4 = nullptr;
    QFrame* frame_8 = nullptr;
    QFrame* frame_Color = nullptr;
    QHBoxLayout* horizontalLayout_22 = nullptr;
    QFrame* frame_10 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QList<QLabel*> paletteLabels; // label_Color01 .. label_Color20
    QFrame* frame_11 = nullptr;
    QFrame* frame_12 = nullptr;
    QLabel* label_ColorShow = nullptr;
    QLabel* label_R = nullptr;
    QLineEdit* lineEdit_R = nullptr;
    QLabel* label_G = nullptr;
    QLineEdit* lineEdit_G = nullptr;
    QLabel* label_B = nullptr;
    QLineEdit* lineEdit_B = nullptr;

    QFrame* frame_D = nullptr;
    QFrame* frame_14 = nullptr;
    QLabel* label_23 = nullptr;
    QFrame* frame_CustomLight = nullptr;
    QWidget* widget_4 = nullptr;
    QScrollArea* scrollArea_3 = nullptr;
    QWidget* scrollAreaWidgetContents_3 = nullptr;
    QVBoxLayout* verticalLayout_39 = nullptr;

    void setupUi(QWidget* DLightsConfigPage);
    void retranslateUi(QWidget* DLightsConfigPage);
};

namespace Ui {
class DLightsConfigPage : public Ui_DLightsConfigPage {};
} // namespace Ui
