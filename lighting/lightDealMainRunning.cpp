// The running of the engine's effects: the ticks started and stopped, and the clock's hand-over of
// each moment's ticks, on the GUI thread or, off screen, on the clock's own.
#include "lightDealMain.h"

#include "LightTickClock.h"
#include "keyColorRgbFrameItem.h"

#include <QTimer>

bool lightDealMain::stepsOffGuiThread() const {
    return kbColorInfo.ledType != kMusicMode && keyEffect.ledType != kCustomMode;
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
