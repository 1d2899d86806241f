// The light tab of the device page: the keyboard and side-light modes of the shown keyboard, their
// parameters and the custom lights of the profile. Every choice is stored in the current profile
// first, then told to the device page (which drives the light engine), then sent to the keyboard as
// a light-setting report. The page holds the profile file and the keyboard's worker it writes to.
#pragma once

#include "ColourEditor.h"
#include "MainHidInterFace.h"
#include "dravik_sdk.h"
#include "lightTypeInfo.h"

#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class DCustomLightList;
class LightDragStore;
class LightItemStore;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class SVColorArea;
class sliderCustomWidget;
class Ui_DLightsConfigPage;

Q_DECLARE_METATYPE(colorInfoData)

class DLightsConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit DLightsConfigPage(QWidget* parent = nullptr);
    ~DLightsConfigPage() override;

    void setProfileIndex(int index);
    // A path that does not fit DRAVIK_FILE_PATH_SIZE bytes is refused (logged) and leaves the page without a
    // file.
    void setProfilePath(const char* path);
    void setHidInterface(MainHidInterFace* hidInterface);
    // The profile shown until now goes: the record on the page was read from it, so nothing edited
    // from here on is stored or sent until a record of the next one is read; a held knob lets go
    // and the custom lights' rename editors close.
    void releaseRecord();
    void setLightTypeInfo(lightTypeInfo keyboard, lightTypeInfo side);
    int currentCustomLightIndex() const;

    void updateLightModeLabel();
    void loadKeyboardLightMode();
    // The profile's custom light that choosing Custom opens on (the one in device slot 0) becomes
    // the current one and is announced, so the keys wear its colours; the page's look stays and
    // nothing is sent. false when the profile has no such custom light.
    bool loadProfileCustomLight();
    void sendCurrentCustomLight();
    // The shown profile's keyboard and side light in use go to the keyboard as opening the tab on
    // them sends them; what the page shows is left as it is.
    void sendProfileLight();
    void showLightTarget(int hidType, int ledType);
    void selectCustomLightSlot(int hidType, int ledType, int usingCustomIndex);
    // Whether Musical Rhythm can run now (the light engine's word): while it cannot, the keyboard's
    // Musical Rhythm shows why where its controls are.
    void setMusicUnavailable(bool unavailable);

    // What the page's controls call; public so that tests drive the page as a click would.
    void onCurIndexChanged_KB_LightMode(int indexSel);
    void onCurIndexChanged_Side_LightMode(int indexSel);
    void onCurIndexChanged_LedDirection(int selIndex);
    void onBackCurrentPositionNum_Brightness(int currPositionIndex);
    void onBackCurrentPositionNum_Speed(int currPositionIndex);
    void on_checkBox_FullColorMode_clicked();
    void on_toolButton_LightSelectTypeChanged_clicked();
    // Colour editing: the knob, the palette, the typed values, top or bottom.
    void onGetRGB(int r, int g, int b);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onColorItemSelcSignal(QColor colour);
    void onCurIndexChanged_LightTopOrBottomColor(int selIndex);
    void on_lineEdit_R_textChanged(QString arg1);
    void on_lineEdit_G_textChanged(QString arg1);
    void on_lineEdit_B_textChanged(QString arg1);
    void applyPaletteColor(const QString& colour);

    // Read-only views for the device page and tests.
    int profileIndex() const { return m_profileIndex; }
    QByteArray profilePath() const { return QByteArray(m_profilePath.data()); }
    MainHidInterFace* hidInterface() const { return m_hidInterface; }
    lightTypeInfo keyboardLightTypes() const { return m_kbTypes; }
    lightTypeInfo sideLightTypes() const { return m_sideTypes; }
    int shownTarget() const { return m_shownTarget; }
    colorInfoData currentColorInfo() const { return m_current; }
    int deviceSlot() const;
    DCustomLightList* customLights() const { return m_customLights; }
    SVColorArea* colourKnob() const { return m_knob; }
    const ColourEditor& colourEditor() const { return m_colours; }
    int keyboardMode() const { return m_kbMode; }
    int sideMode() const { return m_sideMode; }
    sliderCustomWidget* brightnessSlider() const { return m_brightness; }
    sliderCustomWidget* speedSlider() const { return m_speed; }
    LightDragStore* dragStore() const { return m_dragStore; }

signals:
    void sigSomeMessageTip_LightsConfigPage(QString strTip);
    void sigSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu);
    void sigSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfoDataStu);
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfoDataStu);
    void sigLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData colorInfoDataStu);
    void sigCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex,
                                       QString strCustomLightName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The profile's light items, once what a slider drag left has landed.
    LightItemStore itemStore() const;
    // The same, without waiting for a drag's writes: for the drag's own steps.
    LightItemStore profileFile() const;
    void initColorPalette();
    void applyTypedRed(int value);
    void applyTypedGreen(int value);
    void applyTypedBlue(int value);
    void typedValue(QLineEdit* edit, int component, const QString& text);
    void showEditedColour(const QColor& colour);
    void sendCustomLight(int slot);
    void sendCustomLightPacket(int slot, int packet, const unsigned char* report);
    bool sendReport(const unsigned char* report, bool side);
    void buildControls();
    void showOfferedModes();
    void setSliderSteps(const lightTypeInfo& capabilities);
    void uncheckAll(QButtonGroup* group);
    void checkOnly(QButtonGroup* group, int id);
    void loadRecord(int target, int mode);
    void showRecord(int target);
    void showColours();
    void showControls(int target, int mode);
    void showNoMode(int target);
    void showMusicUnavailable();
    void openTarget(int target);
    // Custom's list of custom lights shown, and loaded as below.
    void openCustomLights();
    // The list rebuilt with the light of the current slot (slot 0 unless the keyboard named one)
    // current and announced.
    void loadCustomLights();
    // During a slider drag the item is stored at the drag's pace (LightDragStore), else at once.
    void saveAndSend(int cause, bool dragging = false);
    void sendLightSetting();

    Ui_DLightsConfigPage* ui = nullptr;
    sliderCustomWidget* m_brightness = nullptr;
    sliderCustomWidget* m_speed = nullptr;
    QButtonGroup* m_kbGroup = nullptr;
    QButtonGroup* m_sideGroup = nullptr;
    QButtonGroup* m_directionGroup = nullptr;
    QButtonGroup* m_colourGroup = nullptr;
    QObject* m_modeTips = nullptr;
    SVColorArea* m_knob = nullptr;
    LightDragStore* m_dragStore = nullptr;
    ColourEditor m_colours;
    DCustomLightList* m_customLights = nullptr;
    std::array<char, DRAVIK_FILE_PATH_SIZE> m_profilePath{};
    int m_profileIndex = 1;
    QPointer<MainHidInterFace> m_hidInterface;
    lightTypeInfo m_kbTypes;
    lightTypeInfo m_sideTypes;
    colorInfoData m_current{};
    int m_kbMode = -1;
    int m_sideMode = -1;
    int m_shownTarget = 0; // 0 keyboard page, 1 side page
    bool m_musicUnavailable = false;
    bool m_knobPressed = false; // set by the colour knob while the user drags it
};
