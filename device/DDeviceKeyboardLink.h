// One connected HID path (a wired keyboard or a 2.4G receiver) on the GUI thread: opens the
// keyboard's worker, runs the start-up chain on the keyboard's answers (serial number, light
// capabilities and settings, key list), turns every report the keyboard sends into a signal or a
// profile update, answers key-state reports with the lock-filtered key report, and runs the
// computer-side actions of keys (type a text, switch the profile, launch an application).
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

#include "DKeyReportFilter.h"
#include "ModelLightModes.h"
#include "dravik_sdk.h"
#include "hidStructInfoAll.h"
#include "lightTypeInfo.h"

class DDeviceHidCmdSend;
class HidTransport;
class MainHidInterFace;

class DDeviceKeyboardLink : public QObject {
    Q_OBJECT
public:
    DDeviceKeyboardLink();
    // Tests hand a transport of their own (not owned; it must outlive the link).
    explicit DDeviceKeyboardLink(HidTransport* transport);
    ~DDeviceKeyboardLink() override;

    void initHid(hidStructInfoAll record);
    void setProfileIndex(int index);
    // The current profile layer file. A path that does not fit DRAVIK_FILE_PATH_SIZE bytes is refused
    // (logged) and leaves the link without a file, so nothing is written to a cut-off or stale path.
    void setXmlPath(const char* path);
    void resetKeyboard();
    void checkSleepTime();
    void setSleepTime(int light, int keyboard);
    int lockWin(int winKey, int shiftTab, int altTab, int altF4);
    void setDongleStatusEnabled(bool enabled);
    void reinquireLightConfig();
    void saveLightInfo(int hidType);

    MainHidInterFace* getHidInterface() const { return hidInterface; }
    QString getSerialNumber() const { return serialNumber; }
    // What the keyboard said when asked for its serial number: nothing yet, a serial number of its
    // own (getSerialNumber), or none that could be kept (the link gives it a new one).
    enum class SerialReply { None, Own, NotValid };
    SerialReply serialReply() const { return serialReplyKind; }
    lightTypeInfo getKbLightTypeInfo() const { return kbLightTypeInfo; }
    lightTypeInfo getSideLightTypeInfo() const { return sideLightTypeInfo; }
    QList<QPair<int, int>> getSupportKeyList() const { return supportKeyList; }
    bool isReady() const { return isLinkReady; }
    // Whether the keyboard's path could be opened: a link that could not be opened never gets ready.
    bool isOpen() const;

    // Key-report filter and computer-side actions.
    void onKeyStateChanged(int command, int reserved, int code, bool pressed);
    void updateKeyReport(int code, bool pressed);
    static int modifierBitToCode(unsigned bit);
    void runPcKeyAction(const unsigned char* report);

    // Read-only views for the device page and tests.
    QByteArray getOutKeyReport() const { return keyFilter.outKeyReport(); }
    bool isKeyFilterOn() const { return keyFilterOn; }
    QString getXmlPath() const { return QString::fromLocal8Bit(linkXmlPath); }
    int getProfileIndex() const { return linkProfileIndex; }
    colorInfoData getKbLightConfig() const { return kbLightConfig; }
    colorInfoData getSideLightConfig() const { return sideLightConfig; }
    bool isKbLightConfigValid() const { return kbLightConfigValid; }
    bool isSideLightConfigValid() const { return sideLightConfigValid; }
    QMap<int, int> getColumnBitMap() const { return columnBitMap; }

signals:
    void sigCustomEventChangProfile(int changeProfileIndex);
    void sigSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                             int is24GValid, QString strCurrentSN);
    void sigDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void sigWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void sigSleepTimeSetSuccessful();
    // Answers to the onboard download's reports: bytes 2 and 4, which a keyboard may fill with the
    // answered report's slot or layer and packet.
    void sigRuningOnboard0x19Cmd(int slot, int packet);
    void sigRuningOnboard0x18Cmd(int layer, int packet);
    // The keyboard has told both its mode lists (isReady); once per link.
    void sigLinkReady();
    void sigRuningOnboardDownloadStatus(int statusNun);
    void sigQN9080Recv0x0bCmd(int recvNum);
    void sigLightConfigHaveChanged_HidSend(int hidType, int ledType);
    // The keyboard's own sleep times were written into the profile it holds (keyboard in minutes).
    void sigSleepTimesStored(int lightSeconds, int keyboardMinutes);
    void sigCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    // A setting the keyboard reported could not be stored in its profile (full or read-only disk).
    // Sent once for a run of failures; a store that succeeds again re-arms it.
    void sigProfileWriteFailed();

public slots:
    void onHidDataArrived(QByteArray data, int length, int threadIndex);
    void onHidSNDataArrived(QByteArray data, QString strHidName);
    void onOpenHidSuccessful();
    void onHidWriteErrorInfo(QString errorInfo);

private:
    // The profile calls need a file: a link that was never shown has none and writes nothing.
    bool hasProfile(const char* what) const;
    // Whether the shown profile already holds these sleep times.
    bool profileHoldsSleepTimes(int lightSeconds, int keyboardMinutes) const;
    // Tells the page of the first failure of a run; returns whether the write succeeded.
    bool noteProfileWrite(bool ok);
    QByteArray profileIndexText() const;
    void handleStatus(const QByteArray& report);
    void handleKeyState(const QByteArray& report);
    void handleLightConfig(const QByteArray& report, int hidType);
    // Notes the light inquiries just queued, for both lights.
    void noteLightInquiries();
    // Whether a light report of this target (bytes 6-17) is the answer to an inquiry after which
    // the program changed the light or the shown profile; takes the inquiries it settles off the
    // list.
    bool lightAnswerOutdated(int hidType, const QByteArray& setting);
    // The light the keyboard has as far as the link knows (bytes 6-17 of a setting): its last
    // report, or the program's later write; empty when unknown.
    QByteArray knownSetting(int hidType) const;
    // The light writes of the program to that target so far.
    quint64 lightWrites(int hidType) const;
    // Whether the keyboard's own report is newer than anything the program wrote to that target.
    bool keyboardSetLast(int hidType) const;
    // Grows with every light change queued to the keyboard and every profile switch.
    quint64 lightEpoch() const;
    // A mode list (0x0A keyboard, 0x02 side) is taken only as the answer to its inquiry, and only
    // as far as the model has its modes; false when it was refused whole.
    bool takeModeList(const QByteArray& report, int hidType);
    void handleSleepTimes(const QByteArray& report);
    void handleCustomLightSlot(int slot);
    // Custom becomes the keyboard mode in use of the profile (unless it is already); false when the
    // profile could not be written.
    bool storeCustomLightInUse();
    // What in a light setting its target cannot have (empty: nothing); a target whose mode list
    // has not arrived yet has nothing.
    QString lightConfigFault(const colorInfoData& setting) const;
    bool storeLightInfo(int hidType, const colorInfoData& record);
    // A keyboard sending noise sends thousands of reports: the log hears of the first value
    // refused in a run, and of how many there were once a report is taken again.
    void refuseReport(const char* what, const QString& why);
    void reportTaken();

    HidTransport* transport = nullptr;
    hidStructInfoAll hidInfo;
    MainHidInterFace* hidInterface = nullptr;
    DDeviceHidCmdSend* cmdSend = nullptr;
    char linkXmlPath[DRAVIK_FILE_PATH_SIZE] = {};
    int32_t linkProfileIndex = 1;
    bool isLinkReady = false;
    QString serialNumber;
    SerialReply serialReplyKind = SerialReply::None;
    bool keyFilterOn = false;
    DKeyReportFilter keyFilter; // lastKeyReport, outKeyReport, outKeyCount and their lock
    lightTypeInfo kbLightTypeInfo;
    bool kbLightTypesKnown = false;
    bool kbLightConfigValid = false;
    lightTypeInfo sideLightTypeInfo;
    bool sideLightTypesKnown = false;
    bool sideLightConfigValid = false;
    ModelLightModes modelModes;
    // The mode list inquiries sent and not answered yet.
    bool kbModesAsked = false;
    bool sideModesAsked = false;
    int refusedInRun = 0;
    QMap<int, int> columnBitMap;
    QList<QPair<int, int>> supportKeyList;
    colorInfoData kbLightConfig{};
    colorInfoData sideLightConfig{};
    bool saveLightReplies = false;
    struct LightInquiry {
        quint64 epoch;
        QElapsedTimer asked;
        // The light the keyboard had, as far as the link knew, when asked: the answer of an
        // inquiry the program has since overtaken tells this light.
        QByteArray before;
    };
    // Per target (keyboard, side): bytes 6-17 of the last light report taken (empty after a custom
    // slot report), and the program's light writes to the target when it was taken.
    QByteArray reportedSetting[2];
    quint64 reportedAtWrites[2] = {0, 0};
    bool reported[2] = {false, false};
    // The keyboard's last own report of its keyboard light was a custom slot.
    bool customSlotReported = false;
    // Per target (keyboard, side), oldest first.
    QList<LightInquiry> lightInquiries[2];
    quint64 profileSwitches = 0;
    bool profileWriteFailureTold = false;
    int32_t lastDongleStatus = -1;
    bool dongleStatusEnabled = false;
};
