// The light engine of the shown keyboard: the 6 x 22 grid of its key buttons, its side-light
// buttons, the keyboard and side modes in use, and the switches of its tick threads, preview
// painting and light synchronisation. The device page starts and stops it per shown keyboard.
#pragma once

#include "dravik_sdk.h"
#include "hidStructInfoAll.h"
#include "lightTypeInfo.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPoint>

class MainHidInterFace;
class keyboardButCustom;
class sideLightButtonCustom;

class lightDealMain : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;

    explicit lightDealMain(QObject* parent = nullptr);
    ~lightDealMain() override;

    void setDeviceInfo(hidStructInfoAll record);
    void setLightTypeInfo(lightTypeInfo keyboard, lightTypeInfo side);
    void setHidInterface(MainHidInterFace* hidInterface);

    void setKeyboardColorInfoDataStu(colorInfoData data);
    void setSideColorInfoDataStu(colorInfoData data);
    void setKeyboardColorInfoDataStuHaveChanged(colorInfoData data);
    void setSideColorInfoDataStuHaveChanged(colorInfoData data);

    void updateCustomLightColors(int cause, int usingFlagIndex);
    void setInteractKeyPoint(int indexX, int indexY);
    void initMusicalRhythm(int layoutKeyCount, int bandCount, double lowHz, double highHz);
    void loadProfileLightConfig();

    void setUpdateUiEnabled(bool enabled);
    void setLightThreadsRunning(bool running);
    void setLightSynchronize(bool on);
    bool isKbLightThreadRunning() const { return kbThreadRunning; }
    bool isSideLightThreadRunning() const { return sideThreadRunning; }

    // The key grid, row-major; the device page writes it whole when the engine starts.
    void setKeyButton(int row, int column, keyboardButCustom* button);
    keyboardButCustom* keyButton(int row, int column) const;
    void setSideLightButtons(QList<sideLightButtonCustom*> buttons) { sideButtons = buttons; }
    QList<sideLightButtonCustom*> getSideLightButtons() const { return sideButtons; }

    // Read-only views for the device page and tests.
    colorInfoData keyboardColorInfo() const { return kbColorInfo; }
    colorInfoData sideColorInfo() const { return sideColorInfo_; }
    QColor frameColor(int row, int column) const;
    bool isUpdateUiEnabled() const { return updateUiEnabled; }
    bool isLightSynchronizing() const { return lightSynchronize; }
    bool isReceiverStyle() const { return deviceInfo.hidUsbOrDongle != 0; }
    QPoint interactKeyPoint() const { return interactPoint; }
    int rhythmKeyCount() const { return rhythmKeys; }
    int rhythmBandCount() const { return rhythmBands; }

private:
    static bool inGrid(int row, int column);

    hidStructInfoAll deviceInfo;
    lightTypeInfo kbTypeInfo;
    lightTypeInfo sideTypeInfo;
    MainHidInterFace* hidInterface = nullptr;
    colorInfoData kbColorInfo{};
    colorInfoData sideColorInfo_{};
    keyboardButCustom* grid[kRows][kColumns] = {};
    QColor frame[kRows][kColumns];
    QList<sideLightButtonCustom*> sideButtons;
    QPoint interactPoint{-1, -1};
    int rhythmKeys = 0;
    int rhythmBands = 0;
    double rhythmLowHz = 0.0;
    double rhythmHighHz = 0.0;
    bool updateUiEnabled = false;
    bool kbThreadRunning = false;
    bool sideThreadRunning = false;
    bool lightSynchronize = false;
};
