#include "lightDealMain.h"

#include "DDataManager.h"
#include "DSoundCardAudioCapture.h"
#include "LightEngineReports.h"
#include "LightPreviewRenderer.h"
#include "LightTickClock.h"
#include "LightTickPeriods.h"
#include "MainHidInterFace.h"
#include "PulseDefaultSink.h"
#include "SideLedTable.h"
#include "SpectrumAnalyser.h"
#include "keyColorRgbFrameItem.h"
#include "keyboardButCustom.h"
#include "sideLightButtonCustom.h"

#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QTimer>

#include <cstring>

namespace {
// The SDK's frame callbacks carry no context: they reach the one engine through this.
lightDealMain* g_engine = nullptr;

constexpr int kKeys = lightDealMain::kRows * lightDealMain::kColumns;
} // namespace

lightDealMain::lightDealMain(QObject* parent) : QObject(parent) {
    g_engine = this;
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
    if (g_engine == this)
        g_engine = nullptr;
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

void lightDealMain::setHidInterface(MainHidInterFace* worker) {
    const Lock lock(engineLock);
    if (hidInterface && hidInterface != worker)
        disconnect(hidInterface, &MainHidInterFace::sigGoingAway, this, nullptr);
    hidInterface = worker;
    workerSink.reset(worker ? new LightReportSinkOf<MainHidInterFace>(worker) : nullptr);
    // The clock's thread may be sending to the worker while the GUI thread destroys it: told first,
    // the engine lets go of it under the lock, after any send under way.
    if (worker)
        connect(worker, &MainHidInterFace::sigGoingAway, this, &lightDealMain::dropHidInterface,
                Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

void lightDealMain::dropHidInterface(MainHidInterFace* worker) {
    const Lock lock(engineLock);
    if (hidInterface.data() != worker)
        return;
    hidInterface = nullptr;
    workerSink.reset();
}

void lightDealMain::setReportSink(LightReportSink* sink) {
    const Lock lock(engineLock);
    testSink = sink;
}

LightReportSink* lightDealMain::reports() const {
    return testSink ? testSink : workerSink.get();
}

bool lightDealMain::inGrid(int row, int column) {
    return row >= 0 && row < kRows && column >= 0 && column < kColumns;
}

void lightDealMain::setKeyButton(int row, int column, keyboardButCustom* button) {
    if (!inGrid(row, column))
        return;
    const Lock lock(engineLock);
    windowOwner = nullptr;
    // The last keyboard's buttons may be gone by now: nothing is asked of them. One still there
    // keeps the filter, which only ever looks at this engine's own state.
    grid[row][column] = button;
    if (button) {
        button->installEventFilter(this);
        connect(button, &keyboardButCustom::lightViewChanged, this, &lightDealMain::onLightViewChanged,
                Qt::UniqueConnection);
    }
}

void lightDealMain::onLightViewChanged(bool on) {
    // The light tab came to the front: its keys show the frame of now before the light layer's
    // first paint, and the ticks come back to this thread.
    if (on && previewHeld && isPreviewOnScreen())
        resumePreview();
}

void lightDealMain::setSideLightButtons(QList<sideLightButtonCustom*> buttons) {
    const Lock lock(engineLock);
    windowOwner = nullptr;
    sideButtons = buttons;
    for (sideLightButtonCustom* button : sideButtons)
        if (button)
            button->installEventFilter(this);
}

const QWidget* lightDealMain::firstButton() const {
    for (const auto& row : grid)
        for (const keyboardButCustom* button : row)
            if (button)
                return button;
    for (const sideLightButtonCustom* button : sideButtons)
        if (button)
            return button;
    return nullptr;
}

bool lightDealMain::isPreviewOnScreen() const {
    // Asked on every preview tick. The buttons share one window, looked up once (the walk up to it
    // is long): one hidden in the tray or minimised answers without a look at every button.
    const QWidget* first = firstButton();
    if (!first)
        return false;
    if (first != windowOwner || !previewWindow) {
        windowOwner = first;
        previewWindow = first->window();
    }
    if (!previewWindow->isVisible() || previewWindow->isMinimized())
        return false;
    // Without their light look (the keys tab) the keys show no colour at all.
    for (const auto& row : grid)
        for (const keyboardButCustom* button : row)
            if (button)
                return button->isLightView() && anyButtonVisible();
    return anyButtonVisible();
}

bool lightDealMain::anyButtonVisible() const {
    for (const auto& row : grid)
        for (const keyboardButCustom* button : row)
            if (button && button->isVisible())
                return true;
    for (const sideLightButtonCustom* button : sideButtons)
        if (button && button->isVisible())
            return true;
    return false;
}

bool lightDealMain::eventFilter(QObject* watched, QEvent* event) {
    // Shown again (from the tray, restored, its page brought up): the buttons take the frame of
    // now before the picture's first paint. The window tells a restore from minimised.
    const QEvent::Type type = event->type();
    if (previewHeld && (type == QEvent::Show || (type == QEvent::WindowStateChange &&
                                                 watched == previewWindow && !previewWindow->isMinimized())))
        resumePreview();
    return QObject::eventFilter(watched, event);
}

void lightDealMain::holdPreview() {
    previewHeld = true;
    if (stepsOffGuiThread())
        offScreenStreaming = true;
    // A restore from minimised comes to the window, not to the buttons.
    if (previewWindow && previewWindow != watchedWindow) {
        watchedWindow = previewWindow;
        watchedWindow->installEventFilter(this);
    }
}

void lightDealMain::resumePreview() {
    const Lock lock(engineLock);
    // From here the clock's thread passes every hand-over to the GUI thread; one waiting for the
    // lock sees it once it gets the lock.
    offScreenStreaming = false;
    previewHeld = false;
    if (kbThreadRunning && updateUiEnabled)
        paintKeyPreview();
    if (sideThreadRunning && hasSideLight && updateUiEnabled)
        paintSidePreview();
}

bool lightDealMain::stepsOffGuiThread() const {
    return kbColorInfo.ledType != kMusicMode && keyEffect.ledType != kCustomMode;
}

keyboardButCustom* lightDealMain::keyButton(int row, int column) const {
    return inGrid(row, column) ? grid[row][column] : nullptr;
}

QColor lightDealMain::frameColor(int row, int column) const {
    const Lock lock(engineLock);
    return inGrid(row, column) ? frame[row][column] : QColor();
}

QColor lightDealMain::sidePreviewColor(int index) const {
    const Lock lock(engineLock);
    return index >= 0 && index < kSideLeds ? sidePreview[index] : QColor();
}

int lightDealMain::keyboardTickPeriod() const {
    return clock->period(LightTickClock::KeyboardEffect);
}

int lightDealMain::sideTickPeriod() const {
    return clock->period(LightTickClock::SideEffect);
}

bool lightDealMain::isSideClockTicking() const {
    return clock->isTicking(LightTickClock::SideEffect);
}

const LightTickClock& lightDealMain::tickClock() const {
    return *clock;
}

QPoint lightDealMain::interactKeyPoint() const {
    const Lock lock(engineLock);
    return interactPoint;
}

QMap<int, int> lightDealMain::speedRespondLevelMap() const {
    const Lock lock(engineLock);
    return speedRespondLevels;
}

// ---------------------------------------------------------------------------------------------
// Settings
// ---------------------------------------------------------------------------------------------

void lightDealMain::clearPreviewColors() {
    clearKeyPreviewColors();
    clearSidePreviewColors();
}

void lightDealMain::clearKeyPreviewColors() {
    for (auto& row : frame)
        for (QColor& c : row)
            c = QColor(0, 0, 0);
}

void lightDealMain::clearSidePreviewColors() {
    for (QColor& c : sidePreview)
        c = QColor(0, 0, 0);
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
    char path[256] = {};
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

// ---------------------------------------------------------------------------------------------
// Running
// ---------------------------------------------------------------------------------------------

void lightDealMain::setUpdateUiEnabled(bool enabled) {
    const Lock lock(engineLock);
    updateUiEnabled = enabled;
}

void lightDealMain::setLightThreadsRunning(bool running) {
    const Lock lock(engineLock);
    if (running)
        startLightThreads();
    else
        stopLightThreads();
}

void lightDealMain::startLightThreads() {
    kbThreadRunning = true;
    clock->setRunning(LightTickClock::KeyboardEffect, true);
    sideThreadRunning = true;
    // A keyboard without side light has no side effect to step: its tick stays off.
    clock->setRunning(LightTickClock::SideEffect, hasSideLight);
    clock->setRunning(LightTickClock::Preview, true);
}

void lightDealMain::stopLightThreads() {
    // Started again, the first preview tick on the GUI thread looks at the picture again.
    offScreenStreaming = false;
    clock->setRunning(LightTickClock::Preview, false);
    kbThreadRunning = false;
    clock->setRunning(LightTickClock::KeyboardEffect, false);
    sideThreadRunning = false;
    clock->setRunning(LightTickClock::SideEffect, false);
}

void lightDealMain::setLightSynchronize(bool on) {
    const Lock lock(engineLock);
    if (on == clock->isTicking(LightTickClock::Send))
        return;
    if (on) {
        if (LightReportSink* sink = reports())
            sink->setLightQueueEnabled(true);
        lightSynchronize = true;
        onSendLightSynchronize0x17Cmd();
        syncTimer->start();
        clock->setRunning(LightTickClock::Send, true);
        return;
    }
    if (LightReportSink* sink = reports())
        sink->setLightQueueEnabled(false);
    clock->setRunning(LightTickClock::Send, false);
    syncTimer->stop();
    lightSynchronize = false;
    onSendLightSynchronize0x17Cmd();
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

void lightDealMain::updateCustomLightColors(int cause, int usingFlagIndex) {
    const Lock lock(engineLock);
    const QVector<QColor> colours = takeCustomColours();
    if (deviceInfo.hidUsbOrDongle != 1 || !(cause == 0 || (cause == 1 && usingFlagIndex == -1)))
        return;
    LightReportSink* sink = reports();
    if (!sink)
        return;
    for (const QByteArray& packet : LightEngineReports::customLedPackets(colours))
        if (sink->sendHidBuff(reinterpret_cast<const unsigned char*>(packet.constData())) < 0)
            qDebug() << "USB serial port [Write custom-Led] Failed ...";
}

// ---------------------------------------------------------------------------------------------
// Ticks
// ---------------------------------------------------------------------------------------------

void lightDealMain::keyboardFrameCallback(ledRuningInfoStu* records) {
    if (g_engine && records)
        g_engine->dealKeyboardFrame(records);
}

void lightDealMain::sideFrameCallback(ledRuningInfoStu* records) {
    if (g_engine && records)
        g_engine->dealSideFrame(records);
}

void lightDealMain::onClockHandOver() {
    // Off screen nothing of a hand-over needs the GUI thread: it is done here and the GUI thread is
    // not woken. Looked at again under the lock, as the picture may have come back meanwhile.
    if (offScreenStreaming.load()) {
        const Lock lock(engineLock);
        if (offScreenStreaming.load()) {
            runTicks(clock->take(), false);
            return;
        }
    }
    QMetaObject::invokeMethod(this, &lightDealMain::onTicksDue, Qt::QueuedConnection);
}

void lightDealMain::onTicksDue() {
    const Lock lock(engineLock);
    if (clock)
        runTicks(clock->take(), true);
}

void lightDealMain::runTicks(const LightTickClock::Due& due, bool onGuiThread) {
    // In the order a moment's ticks come: the effects' steps first, so the preview and the stream
    // read the frame of this moment. Off the GUI thread the picture is off screen: no preview.
    for (int i = 0; i < due.count[LightTickClock::KeyboardEffect]; ++i)
        onDviceUpdateAllKeyColor();
    for (int i = 0; i < due.count[LightTickClock::SideEffect]; ++i)
        onDviceUpdateAllSideLightColor();
    if (onGuiThread && due.count[LightTickClock::Preview] > 0) {
        // The keys and side lights of this moment go to the screen together, now.
        const keyColorRgbFrameItem::Batch frame;
        onDviceUpdateAllKeyColorUI();
        onDviceUpdateAllSideLightColorUI();
    }
    if (due.count[LightTickClock::Send] > 0)
        onDviceUpdateAllKeyColorSendKeyboardHid();
}

void lightDealMain::onDviceUpdateAllKeyColor() {
    const Lock lock(engineLock);
    if (kbThreadRunning)
        stepKeyboard();
}

void lightDealMain::onDviceUpdateAllSideLightColor() {
    const Lock lock(engineLock);
    if (sideThreadRunning)
        stepSide();
}

void lightDealMain::stepKeyboard() {
    const Lock lock(engineLock);
    if (kbColorInfo.ledType == kMusicMode)
        dealMusicalRhythmFrame();
    else
        CDravikHid_keyboardLightColorRuning(&lightDealMain::keyboardFrameCallback);
}

void lightDealMain::stepSide() {
    const Lock lock(engineLock);
    CDravikHid_sideLightColorRuning(&lightDealMain::sideFrameCallback);
}

void lightDealMain::dealKeyboardFrame(const ledRuningInfoStu* records) {
    if (keyEffect.ledType == kCustomMode) {
        for (int key = 0; key < kKeys; ++key) {
            const QColor stored(keyFrame[key].r & 0xFF, keyFrame[key].g & 0xFF, keyFrame[key].b & 0xFF);
            if (keyboardButCustom* button = grid[key / kColumns][key % kColumns])
                button->setCustomLightColor(stored);
            frame[key / kColumns][key % kColumns] =
                LightPreviewRenderer::renderCustom(stored, keyBrightness, keyEffect.brightness);
        }
        return;
    }
    std::memcpy(keyFrame, records, sizeof(keyFrame));
    QColor out[kKeys];
    const bool rendered = LightPreviewRenderer::renderKeyboard(
        keyEffect, keyBrightness, keyFrame, &CDravikHid_lightColorMix, out, &speedRespondLevels);
    if (!rendered)
        return; // modes without a renderer keep the last preview
    for (int key = 0; key < kKeys; ++key)
        frame[key / kColumns][key % kColumns] = out[key];
}

void lightDealMain::dealSideFrame(const ledRuningInfoStu* records) {
    std::memcpy(sideFrame, records, sizeof(sideFrame));
    LightPreviewRenderer::renderSide(sideEffect, sideBrightness, sideFrame,
                                     static_cast<int>(sideStatusList.size()), sidePreview);
}

void lightDealMain::onDviceUpdateAllKeyColorUI() {
    const Lock lock(engineLock);
    if (!kbThreadRunning || !updateUiEnabled)
        return;
    // Off screen nothing is handed to the buttons: a colour handed over asks for painting that
    // nobody sees (and, the window shown, for a trip to the X server).
    if (!isPreviewOnScreen()) {
        holdPreview();
        return;
    }
    paintKeyPreview();
}

void lightDealMain::paintKeyPreview() {
    // A key repaints only when its colour changed, and a key whose look was switched shows the last
    // colour handed to it: every key simply gets its colour.
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            if (grid[row][column])
                grid[row][column]->setLightColor(frame[row][column]);
}

void lightDealMain::onDviceUpdateAllSideLightColorUI() {
    const Lock lock(engineLock);
    if (!sideThreadRunning || !hasSideLight || !updateUiEnabled)
        return;
    if (!isPreviewOnScreen()) {
        holdPreview();
        return;
    }
    paintSidePreview();
}

void lightDealMain::paintSidePreview() {
    for (int i = 0; i < sideButtons.size() && i < kSideLeds; ++i)
        if (sideButtons[i])
            sideButtons[i]->setLightColor(sidePreview[i]);
}

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid() {
    const Lock lock(engineLock);
    if (!lightSynchronize)
        return;
    if (deviceInfo.hidUsbOrDongle == 0)
        sendAllColorStream();
    else if (deviceInfo.hidUsbOrDongle == 1)
        sendLightSyncFrame();
}

// ---------------------------------------------------------------------------------------------
// Reports
// ---------------------------------------------------------------------------------------------

void lightDealMain::onSendLightSynchronize0x17Cmd() {
    const Lock lock(engineLock);
    LightReportSink* sink = reports();
    if (!sink)
        return;
    const QByteArray report = LightEngineReports::syncSwitch(lightSynchronize);
    if (sink->sendHidBuff(reinterpret_cast<const unsigned char*>(report.constData())) < 0)
        qDebug() << "USB serial port [ Into Light Synchronous ] Failed ...";
}

void lightDealMain::sendColorStreamPacket(const QByteArray& report) {
    if (packetBusy || !lightSynchronize)
        return;
    packetBusy = true;
    if (LightReportSink* sink = reports())
        if (sink->sendLightHidBuff(reinterpret_cast<const unsigned char*>(report.constData())) < 0)
            qDebug() << "USB serial port [Write keyboard Color] Failed ...";
    packetBusy = false;
}

void lightDealMain::sendAllColorStream() {
    const Lock lock(engineLock);
    if (streamBusy)
        return;
    streamBusy = true;
    QVector<QColor> keys(kKeys);
    for (int key = 0; key < kKeys; ++key)
        keys[key] = frame[key / kColumns][key % kColumns];
    const QVector<QColor> side(sidePreview, sidePreview + kSideLeds);
    for (const QByteArray& packet : LightEngineReports::colorStream(keys, side, streamSideLeds))
        sendColorStreamPacket(packet);
    streamBusy = false;
}

void lightDealMain::sendLightSyncFrame() {
    const Lock lock(engineLock);
    LightEngineReports::SyncFrameState s;
    s.keyboardMode = kbColorInfo.ledType;
    s.sideMode = sideColorInfo_.ledType;
    s.hasSideLight = hasSideLight;
    s.nowMs = QDateTime::currentMSecsSinceEpoch();
    s.firstKeyColour = frame[0][0];
    s.firstSideColour = sidePreview[0];
    if (LightEngineReports::isInteractiveMode(s.keyboardMode) && interactPoint.x() != -1 &&
        interactPoint.y() != -1) {
        s.pressPending = true;
        s.interactRow = interactPoint.x();
        s.interactColumn = interactPoint.y();
        s.interactColour = interactColor;
        interactPoint = QPoint(-1, -1); // sent once
    }
    s.speedRespondLevels = speedRespondLevels;
    if (s.keyboardMode == 14 && keyFrame[0].flag == 1) {
        s.autoRippleStarted = true;
        s.autoRipple = CDravikHid_GetCurrentAutoRippleLightConfig();
    }
    if (hasSideLight && s.sideMode == 3)
        s.collision = CDravikHid_GetSideCollisionLightRuningConfig();
    s.bandColumns = music.bandColumns();
    s.columnLevels = columnLevels;
    s.columnValues = columnValues;
    LightReportSink* sink = reports();
    if (!sink)
        return;
    const QByteArray report = LightEngineReports::syncFrame(s);
    if (sink->sendHidBuff(reinterpret_cast<const unsigned char*>(report.constData())) < 0)
        qDebug() << "USB serial port [Write keyboard Color] Failed ...";
}

// ---------------------------------------------------------------------------------------------
// Music mode
// ---------------------------------------------------------------------------------------------

void lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll() {
    for (auto& row : frame)
        for (QColor& c : row)
            c = QColor(0, 0, 0, 128);
    qDebug() << "----------------------- ************ lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll "
                "[End] "
                "************ -----------------------";
}

void lightDealMain::fillMusicalRhythmBase() {
    music.fillBase(keyEffect, keyFrame);
    for (int key = 0; key < kKeys; ++key) {
        const QColor base(keyFrame[key].r, keyFrame[key].g, keyFrame[key].b);
        frame[key / kColumns][key % kColumns] = base;
        if (keyboardButCustom* button = grid[key / kColumns][key % kColumns]) {
            QColor shown = base;
            shown.setAlpha(180);
            button->setLightColor(shown);
        }
    }
}

void lightDealMain::startMusicCapture(const QString& sinkName) {
    captureSink = sinkName;
    analyser->cancelPending();
    // The server answers on the capture's thread: one that hangs must not hold up the window.
    capture->beginCapture(sinkName);
}

void lightDealMain::onMusicCaptureStarted(bool ok) {
    if (!musicRunning)
        return;
    if (ok) {
        musicFailureTold = false;
        musicRecorded = true;
        // The recording capture tells of the default output's changes itself: no question a
        // second on a connection of its own.
        if (capture->isCapturing())
            outputDevicePoll->stop();
        return;
    }
    outputDevicePoll->start();
    // Told once per failing spell; the poll keeps trying and a success resets it. After a recording
    // a start fails because the server went: a default output changed as the server ended (as
    // PipeWire's may on its way down) moves the capture before its end is seen.
    if (!musicFailureTold) {
        musicFailureTold = true;
        if (musicRecorded)
            emit sigMusicCaptureLost();
        else
            emit sigMusicCaptureFailed();
    }
}

void lightDealMain::onMusicCaptureEnded() {
    // Queued from the capture's thread: a stop or a new start since then has the last word.
    if (!musicRunning || capture->isCapturing() || capture->isStarting())
        return;
    outputDevicePoll->start();
    // Told once per spell, like a failed start; the poll starts the capture again once a server
    // answers, and a success resets it.
    if (!musicFailureTold) {
        musicFailureTold = true;
        emit sigMusicCaptureLost();
    }
}

void lightDealMain::setMusicCaptureRunning(bool on) {
    musicRunning = on;
    if (on) {
        if (capture->isCapturing() || capture->isStarting())
            return;
        outputDeviceName.clear();
        musicRecorded = false;
        outputDevicePoll->start();
        clearLed_WaveFullColor_TabSaveUpdateAll();
        startMusicCapture();
        return;
    }
    // The poll goes with the mode, also when the capture never started.
    outputDevicePoll->stop();
    if (capture->isStarting()) {
        // Cut short: no stream is left behind and no late start follows.
        capture->stopCapture();
        return;
    }
    if (!capture->isCapturing())
        return;
    capture->stopCapture();
    analyser->cancelPending();
    clearLed_WaveFullColor_TabSaveUpdateAll();
}

void lightDealMain::onSendCaptureAudioData(QByteArray data) {
    // The capture gathers on its own thread and hands over the newest 4,096 frames only when an
    // analysis is due (AudioGatherer), so the window's thread is not woken for every 10 ms block.
    if (!musicRunning)
        return;
    analyser->calculate(data, audioFormat);
    qDebug() << "-------------------------*** onSendCaptureAudioData [Runing Deal] "
                "***-------------------------";
}

void lightDealMain::onSpectrumChanged(FrequencySpectrum spectrum) {
    if (!musicRunning)
        return;
    music.clearBars();
    for (const FrequencySpectrum::Element& e : spectrum)
        music.addToBar(e.frequency, e.amplitude, e.clipped);
    music.updateBandLevels(keyFrame);
    // Shown at once, not a keyboard tick later: the next preview and send ticks carry the new
    // bars, which start to fall at the tick as before.
    showMusicalRhythmFrame();
}

void lightDealMain::dealMusicalRhythmFrame() {
    MusicRhythm::fall(keyFrame);
    showMusicalRhythmFrame();
}

void lightDealMain::showMusicalRhythmFrame() {
    QColor out[kKeys];
    MusicRhythm::show(keyFrame, keyEffect, keyBrightness, out, columnLevels, columnValues);
    for (int key = 0; key < kKeys; ++key)
        frame[key / kColumns][key % kColumns] = out[key];
}

void lightDealMain::onAudioOutputDevListChanging() {
    if (!musicRunning || capture->isCapturing()) {
        outputDevicePoll->stop();
        return;
    }
    // The server answers on the asker's thread: one that hangs must not hold up the window.
    defaultOutput->ask();
}

void lightDealMain::onDefaultOutputAnswered(const QString& name) {
    if (!musicRunning)
        return;
    // A start still out answers first; the poll after it compares with the output it records.
    if (capture->isStarting())
        return;
    // The capture records the named output's monitor, so it stays on the output the poll saw even
    // when the default changes again in between.
    if (!capture->isCapturing()) {
        // The capture never started or its loop ended (server gone): try again once a server
        // answers.
        if (!name.isEmpty())
            startMusicCapture(name);
    } else if (!name.isEmpty()) {
        const bool newDefault = !outputDeviceName.isEmpty() && name != outputDeviceName;
        // A capture started on the default output that records another one: pipewire-pulse may
        // resolve the default monitor to an output that was the default before. Started again by
        // name, once (a server whose monitors are named otherwise is not asked again and again).
        const bool elsewhere = captureSink != name && capture->recordedSource() != name + ".monitor";
        if (newDefault || elsewhere) {
            capture->stopCapture();
            analyser->cancelPending();
            startMusicCapture(name);
        }
    }
    if (!name.isEmpty())
        outputDeviceName = name;
}
