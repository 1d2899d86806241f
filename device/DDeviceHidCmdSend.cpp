#include "DDeviceHidCmdSend.h"

#include "DHidReport.h"
#include "MainHidInterFace.h"

#include <QDebug>
#include <QUuid>

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject* parent) : QObject(parent) {}

void DDeviceHidCmdSend::setHidInterface(MainHidInterFace* hidInterface) {
    m_hidInterface = hidInterface;
}

int DDeviceHidCmdSend::send(const QByteArray& report) {
    if (m_hidInterface.isNull())
        return -1;
    return m_hidInterface->sendHidBuff(reinterpret_cast<const unsigned char*>(report.constData()));
}

QString DDeviceHidCmdSend::writeSN(QString text) {
    if (text.isEmpty()) {
        text = QUuid::createUuid().toString();
        text = text.mid(1, text.size() - 2);
        text.remove(QLatin1Char('-'));
    }
    if (send(DHidReport::writeSerialNumber(text.toLocal8Bit())) < 0)
        qDebug() << "USB serial port [Write SN] Failed ...";
    return text;
}

void DDeviceHidCmdSend::writeSixKey(const QByteArray& keys) {
    if (send(DHidReport::keyReport(keys)) < 0)
        qDebug() << "USB serial port [Write Key] Failed ...";
}

void DDeviceHidCmdSend::writeFullKey(const QByteArray& report) {
    if (send(DHidReport::fullKeyEcho(report)) < 0)
        qDebug() << "USB serial port [Write Key] Failed ...";
}

void DDeviceHidCmdSend::inquireLightMode() {
    if (send(DHidReport::inquireLightMode()) < 0)
        qDebug() << "---------- *** Inquire [Light Mode] Failed *** ----------";
}

void DDeviceHidCmdSend::inquireSideLightMode() {
    if (send(DHidReport::inquireSideLightMode()) < 0)
        qDebug() << "---------- *** Inquire [Side Light Mode] Failed *** ----------";
}

void DDeviceHidCmdSend::inquireKeyboardLightConfig() {
    if (send(DHidReport::inquireKeyboardLightConfig()) < 0)
        qDebug() << "---------- *** Inquire [Keyboard Light Config] Failed *** ----------";
}

void DDeviceHidCmdSend::inquireSideLightConfig() {
    if (send(DHidReport::inquireSideLightConfig()) < 0)
        qDebug() << "---------- *** Inquire [Side Light Config] Failed *** ----------";
}

void DDeviceHidCmdSend::resetKeyboard() {
    if (send(DHidReport::reset()) < 0)
        qDebug() << "---------- *** [Reset] Failed *** ----------";
}

void DDeviceHidCmdSend::setSleepTime(int lightSeconds, int keyboardSeconds) {
    if (send(DHidReport::writeSleepTime(lightSeconds, keyboardSeconds)) < 0)
        qDebug() << "---------- *** [Set Sleep time] Failed *** ----------";
}

int DDeviceHidCmdSend::lockWin(int winKey, int shiftTab, int altTab, int altF4) {
    const int result = send(DHidReport::keyLocks(winKey, shiftTab, altTab, altF4));
    if (result < 0)
        qDebug() << "---------- *** [Lock Win] Failed *** ----------";
    return result;
}

void DDeviceHidCmdSend::checkLayoutSupportCustom() {
    if (send(DHidReport::checkLayout()) < 0)
        qDebug() << "USB serial port [Check keyboard layout is support custom] Failed ...";
    else
        qDebug() << "USB serial port [Check keyboard layout is support custom] Successful ...";
}

void DDeviceHidCmdSend::checkSleepTime() {
    if (send(DHidReport::readSleepTime()) < 0)
        qDebug() << "---------- *** [Check Sleep time] Failed *** ----------";
}
