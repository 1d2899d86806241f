// The engine's settings: the shown keyboard, the lights in force and the profile's stored lights,
// each turned into the SDK's effect and the clocks' periods; the music mode, the frames, the preview,
// the reports and the running of the ticks have files of their own (lightDealMain*.cpp).
#include "lightDealMain.h"

#include "DDataManager.h"
#include "DSoundCardAudioCapture.h"
#include "LightTickClock.h"
#include "LightTickPeriods.h"
#include "PulseDefaultSink.h"
#include "SideLedTable.h"
#include "SpectrumAnalyser.h"
#include "keyboardButCustom.h"
#include "sideLightButtonCustom.h"

#include <QTimer>

lightDealMain::lightDealMain(QObject* parent) : QObject(parent) {
    frameEngine = this;
    syncTimer = new QTimer(this);
    syncTimer->setInterval(3000);
    connect(syncTimer, SIGNAL(timeout()), this, SLOT(onSendLightSynchronize0x17Cmd()));
    clock = new LightTickClock(this);
    connect(clock, &LightTickClock::ticksDue, this, &lightDealMain::onClockHandOver, Qt::DirectConnection);

    audioFormat = DSoundCardAudioCapture::audioFormat();
    capture = new DSoundCardAudioCapture(this);
    connect(capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, this,
            &lightDealMain::onSendCaptureAudioData, Qt::QueuedConnection);
    connect(capture, &DSoundCardAudioCapture::sigCaptureStarted, this, &lightDealMain::onMusicCaptureStarted);
    connect(capture, &DSoundCardAudioCapture::sigCaptureEnded, this, &lightDealMain::onMusicCaptureEnded,
            Qt::QueuedConnection);
    connect(capture, &DSoundCardAudioCapture::sigDefaultOutput, this, &lightDealMain::onDefaultOutputAnswered,
            Qt::QueuedConnection);
    analyser = new SpectrumAnalyser(this);
    const bool connected = connect(analyser, SIGNAL(spectrumChanged(FrequencySpectrum)), this,
                                   SLOT(onSpectrumChanged(FrequencySpectrum)));
    Q_ASSERT_X(connected, "lightDealMain", "CHECKED_CONNECT failed");
    Q_UNUSED(connected)
    outputDevicePoll = new QTimer(this);
    outputDevicePoll->setInterval(1000);
    connect(outputDevicePoll, SIGNAL(timeout()), this, SLOT(onAudioOutputDevListChanging()));
    defaultOutput = new PulseDefaultSink(this);
    connect(defaultOutput, &PulseDefaultSink::answered, this, &lightDealMain::onDefaultOutputAnswered,
            Qt::QueuedConnection);
}

lightDealMain::~lightDealMain() {
    // The clock's thread may be in a hand-over, or waiting for the lock to start one: it is ended and
    // joined first, while every member is whole and the lock is free.
    delete clock;
    clock = nullptr;
    if (frameEngine == this)
        frameEngine = nullptr;
    // Joined while the engine is whole: an answer still out is posted to a live object.
    delete defaultOutput;
}

void lightDealMain::setDeviceInfo(hidStructInfoAll record) {
    const Lock lock(engineLock);
    deviceInfo = record;
    streamSideLeds = SideLedTable::sideLedCount(QString::fromLatin1(deviceInfo.hidName));
    // Nothing of the last keyboard's light may reach this one.
    clearPreviewColors();
    interactPoint = QPoint(-1, -1);
    speedRespondLevels.clear();
}

void lightDealMain::setLightTypeInfo(lightTypeInfo keyboard, lightTypeInfo side) {
    const Lock lock(engineLock);
    kbTypeInfo = keyboard;
    sideTypeInfo = side;
    hasSideLight = !side.lightTypeList.isEmpty();
    keyBrightness.setBrightnessMax(keyboard.BrightnessMax);
    sideBrightness.setBrightnessMax(side.BrightnessMax);
    if (sideThreadRunning)
        clock->setRunning(LightTickClock::SideEffect, hasSideLight);
}

QPoint lightDealMain::interactKeyPoint() const {
    const Lock lock(engineLock);
    return interactPoint;
}

QMap<int, int> lightDealMain::speedRespondLevelMap() const {
    const Lock lock(engineLock);
    return speedRespondLevels;
}

void lightDealMain::applyKeyboardEffectParams(int target) {
    if (target == 0) {
        keyEffect = lightEffectParams::fromColorInfo(kbColorInfo);
        clock->setPeriod(LightTickClock::KeyboardEffect,
                         LightTickPeriods::keyboardPeriod(kbTypeInfo.SpeedMax, keyEffect.speedIndex));
        if (!stepsOffGuiThread())
            offScreenStreaming = false; // the next hand-over goes to the GUI thread
        if (keyEffect.ledType == kMusicMode) {
            fillMusicalRhythmBase();
            setMusicCaptureRunning(true);
        } else {
            setMusicCaptureRunning(false);
        }
        return;
    }
    if (!hasSideLight)
        return;
    sideEffect = lightEffectParams::fromColorInfo(sideColorInfo_);
    clock->setPeriod(LightTickClock::SideEffect,
                     LightTickPeriods::sidePeriod(sideTypeInfo.SpeedMax, sideEffect.speedIndex));
}

void lightDealMain::applyKeyboardConfigToSdk() {
    CDravikHid_SetKeyboardColorInfoDataStu(kbColorInfo, deviceInfo.layoutKeyCount,
                                           QString::fromLatin1(deviceInfo.hidName).toLatin1().constData(),
                                           hasSideLight ? 1 : 0);
}

int lightDealMain::applySideConfigToSdk() {
    return CDravikHid_SetSideColorInfoDataStu(sideColorInfo_, static_cast<int>(sideStatusList.size()),
                                              sideStatusList);
}

int lightDealMain::setKeyboardColorInfoDataStu(colorInfoData data) {
    updateLight(0, data, true);
    return 0;
}

int lightDealMain::setKeyboardColorInfoDataStuHaveChanged(colorInfoData data) {
    return updateLight(0, data, false);
}

int lightDealMain::setSideColorInfoDataStu(colorInfoData data) {
    return updateLight(1, data, true);
}

int lightDealMain::setSideColorInfoDataStuHaveChanged(colorInfoData data) {
    return updateLight(1, data, false);
}

int lightDealMain::updateLight(int target, const colorInfoData& data, bool restart) {
    const Lock lock(engineLock);
    colorInfoData& inForce = target == 0 ? kbColorInfo : sideColorInfo_;
    // A record of another mode than the one running starts that mode, whoever sent it: a parameter
    // change of the page and the keyboard's own report of a setting carry the whole record, and
    // the SDK's change keeps the effect it runs. Only a change of the running mode keeps its phase.
    const bool newMode = restart || data.ledType != inForce.ledType;
    inForce = data;
    if (!newMode) {
        if (target == 0)
            clearKeyPreviewColors();
        else
            clearSidePreviewColors();
    }
    applyKeyboardEffectParams(target);
    if (!newMode)
        return target == 0 ? CDravikHid_SetKeyboardColorInfoDataStuHaveChanged(data)
                           : CDravikHid_SetSideColorInfoDataStuHaveChanged(data);
    if (target == 1)
        return applySideConfigToSdk();
    // What the last effect left is not the new one's: a press not yet sent, levels not yet sent,
    // and the cells Custom shows, which take the keys' own colours again.
    interactPoint = QPoint(-1, -1);
    speedRespondLevels.clear();
    if (data.ledType == kCustomMode)
        takeCustomColours();
    applyKeyboardConfigToSdk();
    return 0;
}

void lightDealMain::loadProfileLightConfig() {
    const Lock lock(engineLock);
    clearPreviewColors();
    DDataManager* data = DDataManager::getInstance();
    char path[DDataManager::pathBufferSize] = {};
    data->getProfileXmlPath(path);
    const QByteArray index = QByteArray::number(data->getProfileIndex());
    // A keyboard without side light gets an empty side strip, not the last keyboard's: its stream
    // would otherwise carry that keyboard's side colours.
    sideStatusList.clear();
    if (hasSideLight)
        for (sideLightButtonCustom* button : sideButtons)
            sideStatusList.push_back(button ? button->getValidStatus() : 0);
    for (int target = 0; target <= 1; ++target) {
        const int mode = CDravikXML_SelectProFileMouseLightTypeUsingIndex(path, index.constData(), target);
        colorInfoData stored{};
        // Each stored light starts afresh, as a mode chosen does: nothing of what ran before (on
        // another profile or layer too) stays in it.
        if (CDravikXML_SelectProfileColorDataInfo(path, index.constData(), target, mode, &stored)) {
            updateLight(target, stored, true);
            continue;
        }
        // That target keeps the settings it had.
        if (target == 1) {
            applySideConfigToSdk();
            continue;
        }
        if (kbColorInfo.ledType == kCustomMode)
            takeCustomColours();
        applyKeyboardConfigToSdk();
    }
}

void lightDealMain::initMusicalRhythm(int layoutKeyCount, int bandCount, double lowHz, double highHz) {
    const Lock lock(engineLock);
    rhythmKeys = layoutKeyCount;
    rhythmBands = bandCount;
    rhythmLowHz = lowHz;
    rhythmHighHz = highHz;
    music.init(layoutKeyCount, bandCount, lowHz, highHz);
}

void lightDealMain::setInteractKeyPoint(int indexX, int indexY) {
    if (deviceInfo.hidUsbOrDongle != 1 || !inGrid(indexX, indexY))
        return;
    const Lock lock(engineLock);
    interactPoint = QPoint(indexX, indexY);
    // No log line here: the position of a pressed key tells which key it was.
    interactColor = CDravikHid_GetCurrentRippleLightColor();
}

QVector<QColor> lightDealMain::takeCustomColours() {
    QVector<QColor> colours(kKeys, QColor(0, 0, 0));
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int key = row * kColumns + column;
            const QColor c = grid[row][column] ? grid[row][column]->getCustomLightColor() : QColor(0, 0, 0);
            colours[key] = c;
            keyFrame[key] = {};
            keyFrame[key].r = c.red();
            keyFrame[key].g = c.green();
            keyFrame[key].b = c.blue();
            keyFrame[key].value = 255;
        }
    }
    return colours;
}
