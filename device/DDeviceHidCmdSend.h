// The command reports of the device link, handed to the keyboard's HID worker. GUI thread only;
// no builder waits for an answer. A report the worker refuses (keyboard not open) is logged and
// dropped.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class MainHidInterFace;

class DDeviceHidCmdSend : public QObject {
    Q_OBJECT
public:
    explicit DDeviceHidCmdSend(QObject* parent = nullptr);

    // Not owned; a worker deleted elsewhere reads as a closed keyboard.
    void setHidInterface(MainHidInterFace* hidInterface);

    // Writes the serial number; an empty text gets a new one (32 lowercase hex digits). Returns
    // the text written.
    QString writeSN(QString text);
    // An 8-byte keyboard report: modifier bits, reserved byte, six key codes.
    void writeSixKey(const QByteArray& keys);
    // Echoes bytes 6-18 of the keyboard's full-key report.
    void writeFullKey(const QByteArray& report);
    void inquireLightMode();
    void inquireSideLightMode();
    void inquireKeyboardLightConfig();
    void inquireSideLightConfig();
    void resetKeyboard();
    void setSleepTime(int lightSeconds, int keyboardSeconds);
    // Flags: disable Windows key, Shift+Tab, Alt+Tab, Alt+F4. 0 queued, -1 not open.
    int lockWin(int winKey, int shiftTab, int altTab, int altF4);
    void checkLayoutSupportCustom();
    void checkSleepTime();

private:
    int send(const QByteArray& report);

    QPointer<MainHidInterFace> m_hidInterface;
};
