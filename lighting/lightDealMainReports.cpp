// The reports to the keyboard: where they go, the colour stream of a wired keyboard, the
// synchronisation frames behind a receiver and the custom-light packets.
#include "lightDealMain.h"

#include "LightEngineReports.h"
#include "MainHidInterFace.h"

#include <QDateTime>
#include <QDebug>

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

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid() {
    const Lock lock(engineLock);
    if (!lightSynchronize)
        return;
    if (deviceInfo.hidUsbOrDongle == 0)
        sendAllColorStream();
    else if (deviceInfo.hidUsbOrDongle == 1)
        sendLightSyncFrame();
}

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
