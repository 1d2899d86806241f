#include "DDeviceKeyboardLink.h"

#include "DComputerSideActions.h"
#include "DDeviceHidCmdSend.h"
#include "DDeviceReportParser.h"
#include "MainHidInterFace.h"

#include <QStringList>

#include <QDebug>
#include <QThread>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kThreadIndex = 888;
constexpr int kCustomLightMode = 10;

QString fixedText(const char* text, size_t size) {
    return QString::fromLatin1(text, int(strnlen(text, size)));
}

template <size_t N> void setText(char (&field)[N], const char* text) {
    std::strncpy(field, text, N - 1);
    field[N - 1] = '\0';
}

DComputerSideActions* computerSideActions() {
    DComputerSideActions* actions = DComputerSideActions::installed();
    if (!actions)
        qWarning() << "Keyboard link: no computer-side actions installed; key action ignored";
    return actions;
}

} // namespace

DDeviceKeyboardLink::DDeviceKeyboardLink() : QObject(nullptr) {}

DDeviceKeyboardLink::DDeviceKeyboardLink(HidTransport* hidTransport)
    : QObject(nullptr), transport(hidTransport) {}

DDeviceKeyboardLink::~DDeviceKeyboardLink() {
    delete cmdSend;
    delete hidInterface; // ends the loop and closes the handle first
}

void DDeviceKeyboardLink::initHid(hidStructInfoAll record) {
    if (hidInterface) {
        qWarning() << "Keyboard link: already started for"
                   << fixedText(hidInfo.hidPath, sizeof hidInfo.hidPath);
        return;
    }
    hidInfo = record;
    const QString model = fixedText(hidInfo.hidName, sizeof hidInfo.hidName);
    modelModes = ModelLightModes::forModel(model);
    hidInterface = transport ? new MainHidInterFace(transport, kThreadIndex, model)
                             : new MainHidInterFace(kThreadIndex, model);
    connect(hidInterface, &MainHidInterFace::sigOpenHidSuccessful, this,
            &DDeviceKeyboardLink::onOpenHidSuccessful);
    connect(hidInterface, &MainHidInterFace::sigHidDataArrived, this, &DDeviceKeyboardLink::onHidDataArrived);
    connect(hidInterface, &MainHidInterFace::sigHidSnGetOver, this, &DDeviceKeyboardLink::onHidSNDataArrived);

    if (hidInterface->openPath(fixedText(hidInfo.hidPath, sizeof hidInfo.hidPath)) != 0) {
        qDebug() << "Open the device-failed";
        return;
    }
    hidInterface->start(QThread::InheritPriority);
    qDebug() << "Open the device-successful";
    cmdSend = new DDeviceHidCmdSend();
    cmdSend->setHidInterface(hidInterface);
}

void DDeviceKeyboardLink::setProfileIndex(int index) {
    if (index != linkProfileIndex)
        ++profileSwitches;
    linkProfileIndex = index;
}

void DDeviceKeyboardLink::setXmlPath(const char* path) {
    if (!path) {
        linkXmlPath[0] = '\0';
        return;
    }
    const size_t length = strnlen(path, sizeof linkXmlPath);
    if (length >= sizeof linkXmlPath) {
        qWarning() << "Keyboard link: profile path too long refused; no profile until the next one";
        linkXmlPath[0] = '\0';
        return;
    }
    std::memcpy(linkXmlPath, path, length + 1);
}

void DDeviceKeyboardLink::resetKeyboard() {
    if (cmdSend)
        cmdSend->resetKeyboard();
}

void DDeviceKeyboardLink::checkSleepTime() {
    if (cmdSend)
        cmdSend->checkSleepTime();
}

void DDeviceKeyboardLink::setSleepTime(int light, int keyboard) {
    if (cmdSend)
        cmdSend->setSleepTime(light, keyboard);
}

int DDeviceKeyboardLink::lockWin(int winKey, int shiftTab, int altTab, int altF4) {
    return cmdSend ? cmdSend->lockWin(winKey, shiftTab, altTab, altF4) : -1;
}

bool DDeviceKeyboardLink::isOpen() const {
    return hidInterface && hidInterface->isOpen();
}

void DDeviceKeyboardLink::setDongleStatusEnabled(bool enabled) {
    dongleStatusEnabled = enabled;
}

void DDeviceKeyboardLink::reinquireLightConfig() {
    if (!cmdSend)
        return;
    cmdSend->inquireKeyboardLightConfig();
    cmdSend->inquireSideLightConfig();
    noteLightInquiries();
    cmdSend->checkLayoutSupportCustom();
    saveLightReplies = true;
}

quint64 DDeviceKeyboardLink::lightEpoch() const {
    return (hidInterface ? hidInterface->lightChanges() : 0) + profileSwitches;
}

quint64 DDeviceKeyboardLink::lightWrites(int hidType) const {
    return hidInterface ? hidInterface->lastLightWrite(hidType).writes : 0;
}

bool DDeviceKeyboardLink::keyboardSetLast(int hidType) const {
    const int t = hidType == 0 ? 0 : 1;
    return reported[t] && reportedAtWrites[t] == lightWrites(t);
}

QByteArray DDeviceKeyboardLink::knownSetting(int hidType) const {
    const int t = hidType == 0 ? 0 : 1;
    if (keyboardSetLast(t))
        return reportedSetting[t];
    return hidInterface ? hidInterface->lastLightWrite(t).setting : QByteArray();
}

void DDeviceKeyboardLink::noteLightInquiries() {
    // A keyboard that never answers must not leave a list growing with every showing.
    constexpr int kMostDue = 8;
    for (int t = 0; t < 2; ++t) {
        QList<LightInquiry>& due = lightInquiries[t];
        if (due.size() >= kMostDue)
            due.removeFirst();
        due.append({lightEpoch(), {}, knownSetting(t)});
        due.last().asked.start();
    }
}

bool DDeviceKeyboardLink::lightAnswerOutdated(int hidType, const QByteArray& setting) {
    // An answer comes within milliseconds, or within seconds on a busy machine; an inquiry older
    // than this went unanswered, and a report now is a change made on the keyboard.
    constexpr qint64 kAnswerMs = 5000;
    QList<LightInquiry>& due = lightInquiries[hidType == 0 ? 0 : 1];
    while (!due.isEmpty() && due.first().asked.hasExpired(kAnswerMs))
        due.removeFirst();
    // The report does not say which inquiry it answers, or whether it answers one at all: a change
    // made on the keyboard reads the same. Answers keep the order of their inquiries, but one may
    // never come (a receiver whose keyboard is away, two answers merged on their way in), so each
    // waiting inquiry is asked in turn whether the report can be its answer. One asked after the
    // program's last change settles it: the report is the keyboard's light now. One the program
    // has overtaken since claims only the light the keyboard had when asked; a report of any
    // other light is news from the keyboard, and is stored.
    for (int i = 0; i < due.size(); ++i) {
        const LightInquiry& asked = due.at(i);
        const bool current = asked.epoch == lightEpoch();
        if (current || (!asked.before.isEmpty() && asked.before == setting)) {
            due.erase(due.begin(), due.begin() + i + 1);
            return !current;
        }
    }
    return false;
}

bool DDeviceKeyboardLink::hasProfile(const char* what) const {
    if (linkXmlPath[0] != '\0')
        return true;
    qDebug() << "Keyboard link: no profile file handed to this keyboard; not stored:" << what;
    return false;
}

bool DDeviceKeyboardLink::profileHoldsSleepTimes(int lightSeconds, int keyboardMinutes) const {
    // A keyboard repeats its times unasked: what the profile already holds is not written again
    // (each write is a whole file brought safely to the disk).
    intoSleepTimeInfo stored{-1, -1};
    return CDravikXML_GetProFileIntoSleepTimeInfo(linkXmlPath, profileIndexText().constData(), &stored) ==
               0 &&
           stored.lightSeconds == lightSeconds && stored.keyboardMinutes == keyboardMinutes;
}

bool DDeviceKeyboardLink::noteProfileWrite(bool ok) {
    if (ok) {
        profileWriteFailureTold = false;
    } else if (!profileWriteFailureTold) {
        profileWriteFailureTold = true;
        emit sigProfileWriteFailed();
    }
    return ok;
}

QByteArray DDeviceKeyboardLink::profileIndexText() const {
    return QByteArray::number(linkProfileIndex);
}

void DDeviceKeyboardLink::saveLightInfo(int hidType) {
    const bool keyboard = hidType == 0;
    if (keyboard && customSlotReported) {
        // The keyboard's latest own word on its light is that it runs a custom light.
        if (keyboardSetLast(0) && hasProfile("custom light in use") &&
            !noteProfileWrite(storeCustomLightInUse()))
            qWarning() << "Keyboard link: the keyboard's custom light could not be marked in use";
        saveLightReplies = true;
        return;
    }
    if (!(keyboard ? kbLightConfigValid : sideLightConfigValid))
        return;
    if (!hasProfile("light setting"))
        return;
    if (!keyboardSetLast(hidType)) {
        // The program wrote the light after the keyboard last reported it: the keyboard shows what
        // the program wrote, which the page stored where it belongs. The report would put back an
        // older light, or one of another profile.
        saveLightReplies = true;
        return;
    }
    const colorInfoData record = keyboard ? kbLightConfig : sideLightConfig;
    // A setting the start-up chain brought before the mode lists is checked only now.
    const QString fault = lightConfigFault(record);
    if (!fault.isEmpty()) {
        refuseReport(keyboard ? "keyboard light setting" : "side light setting", fault);
        saveLightReplies = true;
        return;
    }
    if (!noteProfileWrite(storeLightInfo(hidType, record))) {
        // Announcing an unsaved setting would make the pages show what the profile does not hold.
        // Storing stays switched on all the same: otherwise every later change made on the
        // keyboard would be dropped until the page stores again.
        qWarning() << "Keyboard link: the reported light setting could not be stored, hidType" << hidType
                   << "ledType" << record.ledType;
        saveLightReplies = true;
        return;
    }
    if (saveLightReplies)
        emit sigLightConfigHaveChanged_HidSend(hidType, record.ledType);
    saveLightReplies = true;
}

bool DDeviceKeyboardLink::storeLightInfo(int hidType, const colorInfoData& record) {
    // A keyboard repeats its setting unasked: what the profile already holds is not written again
    // (each write is a whole file brought safely to the disk).
    const QByteArray index = profileIndexText();
    colorInfoData stored{};
    int result = 0;
    if (!CDravikXML_SelectProfileColorDataInfo(linkXmlPath, index.constData(), hidType, record.ledType,
                                               &stored))
        result = CDravikXML_AddProFileLightInfoItem(linkXmlPath, index.constData(), record);
    else if (std::memcmp(&stored, &record, sizeof record) != 0)
        result = CDravikXML_ModifyProFileLightInfoItem(linkXmlPath, index.constData(), hidType,
                                                       record.ledType, record);
    if (result == 0 && CDravikXML_SelectProFileMouseLightTypeUsingIndex(linkXmlPath, index.constData(),
                                                                        hidType) != record.ledType)
        result = CDravikXML_ModifyProFileMouseLightUsingIndex(linkXmlPath, index.constData(), hidType,
                                                              record.ledType);
    return result == 0;
}

QString DDeviceKeyboardLink::lightConfigFault(const colorInfoData& setting) const {
    const bool keyboard = setting.hidType == 0;
    if (!(keyboard ? kbLightTypesKnown : sideLightTypesKnown))
        return QStringLiteral("the keyboard has not told its modes");
    return DDeviceReportParser::lightConfigFault(setting, keyboard ? kbLightTypeInfo : sideLightTypeInfo);
}

void DDeviceKeyboardLink::refuseReport(const char* what, const QString& why) {
    if (refusedInRun++ == 0)
        qWarning().noquote() << "Keyboard link:" << fixedText(hidInfo.hidPath, sizeof hidInfo.hidPath) << what
                             << "refused, not stored:" << why
                             << "(further refusals are counted until a report is taken)";
}

void DDeviceKeyboardLink::reportTaken() {
    if (refusedInRun > 1)
        qWarning().noquote() << "Keyboard link:" << fixedText(hidInfo.hidPath, sizeof hidInfo.hidPath)
                             << refusedInRun << "reports in a row were refused";
    refusedInRun = 0;
}

void DDeviceKeyboardLink::onOpenHidSuccessful() {}

void DDeviceKeyboardLink::onHidWriteErrorInfo(QString /*errorInfo*/) {}

void DDeviceKeyboardLink::onHidSNDataArrived(QByteArray data, QString /*strHidName*/) {
    const QString text = DDeviceReportParser::parseSerialNumber(data);
    const bool own = DDeviceReportParser::isSerialNumberKept(text);
    serialReplyKind = own ? SerialReply::Own : SerialReply::NotValid;
    if (own) {
        serialNumber = text;
    } else if (cmdSend) {
        serialNumber = cmdSend->writeSN(QString());
    }
    if (!cmdSend)
        return;
    cmdSend->inquireKeyboardLightConfig();
    cmdSend->inquireSideLightConfig();
    noteLightInquiries();
    cmdSend->inquireLightMode();
    kbModesAsked = true;
}

bool DDeviceKeyboardLink::takeModeList(const QByteArray& report, int hidType) {
    const bool keyboard = hidType == 0;
    const char* what = keyboard ? "keyboard mode list" : "side mode list";
    bool& asked = keyboard ? kbModesAsked : sideModesAsked;
    // A list told unasked is no answer: taking it would let a keyboard widen at any time what its
    // light reports are checked against.
    if (!asked) {
        refuseReport(what, QStringLiteral("not asked for"));
        return false;
    }
    asked = false;
    QList<int> left;
    const lightTypeInfo taken = modelModes.admit(hidType, DDeviceReportParser::parseModeList(report), &left);
    if (!left.isEmpty()) {
        QStringList modes;
        for (int mode : left)
            modes << QString::number(mode);
        refuseReport(what, QStringLiteral("modes %1 are not the model's (or repeated); the rest is taken")
                               .arg(modes.join(QLatin1Char(','))));
    } else {
        reportTaken();
    }
    (keyboard ? kbLightTypeInfo : sideLightTypeInfo) = taken;
    (keyboard ? kbLightTypesKnown : sideLightTypesKnown) = true;
    return true;
}

void DDeviceKeyboardLink::onHidDataArrived(QByteArray data, int /*length*/, int /*threadIndex*/) {
    const QByteArray report = DDeviceReportParser::normalized(data);
    const auto byte = [&](int i) { return int(static_cast<unsigned char>(report.at(i))); };
    switch (DDeviceReportParser::command(report)) {
    case 0x01:
        handleStatus(report);
        break;
    case 0x14:
        if (byte(2) == 0)
            emit sigSleepTimeSetSuccessful();
        else if (byte(2) == 2)
            handleSleepTimes(report);
        break;
    case 0x04:
        handleKeyState(report);
        break;
    case 0x0A:
        if (!takeModeList(report, 0))
            break;
        qDebug() << "-------------[Keyboard] hidName:" << fixedText(hidInfo.hidName, sizeof hidInfo.hidName)
                 << " lightTypeList Num:" << kbLightTypeInfo.lightTypeList.size()
                 << "  SpeedMax:" << kbLightTypeInfo.SpeedMax
                 << "  BrightnessMax:" << kbLightTypeInfo.BrightnessMax;
        if (cmdSend) {
            cmdSend->inquireSideLightMode();
            sideModesAsked = true;
        }
        break;
    case 0x02:
        if (!takeModeList(report, 1))
            break;
        qDebug() << "-------------[Side] hidName:" << fixedText(hidInfo.hidName, sizeof hidInfo.hidName)
                 << "lightTypeList Num:" << sideLightTypeInfo.lightTypeList.size()
                 << "  SpeedMax:" << sideLightTypeInfo.SpeedMax
                 << "  BrightnessMax:" << sideLightTypeInfo.BrightnessMax;
        if (!isLinkReady) {
            isLinkReady = true;
            emit sigLinkReady();
        }
        if (cmdSend)
            cmdSend->checkLayoutSupportCustom();
        break;
    case 0x07:
        handleLightConfig(report, 0);
        break;
    case 0x08:
        handleLightConfig(report, 1);
        break;
    case 0x09:
        handleCustomLightSlot(byte(2));
        break;
    case 0x0E:
        // Every re-inquiry (a receiver's keyboard coming back) brings the whole matrix again: the
        // latest answer replaces the list instead of growing it with copies.
        columnBitMap.clear();
        supportKeyList = DDeviceReportParser::parseKeyMatrix(report, &columnBitMap);
        break;
    case 0x05:
        if (cmdSend)
            cmdSend->writeFullKey(report);
        break;
    case 0x19:
        emit sigRuningOnboard0x19Cmd(byte(2), byte(4));
        break;
    case 0x18:
        emit sigRuningOnboard0x18Cmd(byte(2), byte(4));
        break;
    case 0x0D:
        emit sigWaitForDataReturn_0x0d(fixedText(hidInfo.hidPath, sizeof hidInfo.hidPath),
                                       DDeviceReportParser::parseIdentityField(report));
        break;
    case 0x0B:
        emit sigQN9080Recv0x0bCmd(byte(2));
        break;
    case 0x20:
        runPcKeyAction(reinterpret_cast<const unsigned char*>(report.constData()));
        break;
    default: // 0x06 and anything unknown
        break;
    }
}

void DDeviceKeyboardLink::handleStatus(const QByteArray& report) {
    const DDeviceReportParser::Status s = DDeviceReportParser::parseStatus(report);
    if (!s.valid)
        return;
    keyFilterOn = s.keyFilterOn;
    emit sigSendChargingStatusAndElectricity(s.chargingStatus, s.electricity, s.keyboardMode, s.dongleStatus,
                                             serialNumber);
    if (dongleStatusEnabled) {
        const bool changed = s.keyboardMode == 1 && s.dongleStatus != lastDongleStatus;
        // Kept before it is told: showing the keyboard waits for it, and the statuses that arrive
        // meanwhile are compared with this one.
        lastDongleStatus = s.dongleStatus;
        if (changed)
            emit sigDongleStatus(s.dongleStatus, fixedText(hidInfo.hidPath, sizeof hidInfo.hidPath),
                                 fixedText(hidInfo.hidName, sizeof hidInfo.hidName));
    }
    if (s.downloadStatus != 0)
        emit sigRuningOnboardDownloadStatus(s.downloadStatus);
}

void DDeviceKeyboardLink::handleSleepTimes(const QByteArray& report) {
    int light = 0, keyboard = 0;
    DDeviceReportParser::parseSleepTimes(report, &light, &keyboard);
    if (!DDeviceReportParser::isSleepTimeAllowed(light, keyboard)) {
        refuseReport("sleep times", QStringLiteral("light %1 s, keyboard %2 s").arg(light).arg(keyboard));
        return;
    }
    reportTaken();
    if (!hasProfile("sleep times") || profileHoldsSleepTimes(light, keyboard / 60))
        return;
    if (!noteProfileWrite(CDravikXML_SetProFileIntoSleepTimeInfo(linkXmlPath, profileIndexText().constData(),
                                                                 light, keyboard / 60) == 0)) {
        qWarning() << "Keyboard link: the keyboard's sleep times could not be stored";
        return;
    }
    emit sigSleepTimesStored(light, keyboard / 60);
}

bool DDeviceKeyboardLink::storeCustomLightInUse() {
    const QByteArray index = profileIndexText();
    return CDravikXML_SelectProFileMouseLightTypeUsingIndex(linkXmlPath, index.constData(), 0) ==
               kCustomLightMode ||
           CDravikXML_ModifyProFileMouseLightUsingIndex(linkXmlPath, index.constData(), 0,
                                                        kCustomLightMode) == 0;
}

void DDeviceKeyboardLink::handleCustomLightSlot(int slot) {
    if (slot >= DDeviceReportParser::kCustomLightSlots) {
        refuseReport("custom light", QStringLiteral("slot %1").arg(slot));
        return;
    }
    reportTaken();
    // The keyboard's light now: kept for the page that shows the keyboard later, even while no
    // profile is handed to the link.
    customSlotReported = true;
    reported[0] = true;
    reportedSetting[0].clear();
    reportedAtWrites[0] = lightWrites(0);
    // The keyboard switched to a custom light: its mode in use becomes Custom. The pages hear of
    // it only when the profile holds it.
    if (!hasProfile("custom light in use"))
        return;
    if (noteProfileWrite(storeCustomLightInUse()))
        emit sigCustomLight_ConfigHaveChanged_HidSend0x09(0, kCustomLightMode, slot);
}

void DDeviceKeyboardLink::handleLightConfig(const QByteArray& report, int hidType) {
    const QByteArray setting = DHidReport::lightSetting(report.constData());
    if (lightAnswerOutdated(hidType, setting)) {
        // The keyboard's light as it was before the program changed it (or before another profile
        // was shown): storing it would undo that change, or put it in the wrong profile.
        qDebug() << "Keyboard link: an answer outdated by a later light change or profile switch"
                 << "dropped, hidType" << hidType;
        return;
    }
    const colorInfoData record = DDeviceReportParser::parseLightConfig(report, hidType);
    // Before its mode list the keyboard's setting is only held; storing checks it then.
    const bool typesKnown = hidType == 0 ? kbLightTypesKnown : sideLightTypesKnown;
    if (typesKnown) {
        const QString fault = lightConfigFault(record);
        if (!fault.isEmpty()) {
            // The last setting taken stays the one held.
            refuseReport(hidType == 0 ? "keyboard light setting" : "side light setting", fault);
            return;
        }
        reportTaken();
    }
    const int t = hidType == 0 ? 0 : 1;
    reported[t] = true;
    reportedSetting[t] = setting;
    reportedAtWrites[t] = lightWrites(t);
    if (hidType == 0) {
        customSlotReported = false;
        kbLightConfig = record;
        kbLightConfigValid = true;
        qDebug() << "--------------------------------------------------->>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>"
                    ">>>>>>>>>> "
                    "*** [Hid 0x07 return] ledBrightness:"
                 << record.brightness << " ledSpeed:" << record.speed << " ledType:" << record.ledType;
    } else {
        sideLightConfig = record;
        sideLightConfigValid = true;
    }
    if (saveLightReplies)
        saveLightInfo(hidType);
}

void DDeviceKeyboardLink::handleKeyState(const QByteArray& report) {
    const QByteArray current = DDeviceReportParser::keyStateReport(report);
    for (const DKeyReportFilter::Transition& t : keyFilter.takeReport(current))
        onKeyStateChanged(0x04, -1, t.code, t.pressed);
    if (keyFilterOn && hasProfile("key locks")) {
        profileFunctionInfo locks{};
        if (CDravikXML_GetProFileFunctionInfo(linkXmlPath, profileIndexText().constData(), &locks) == 0)
            keyFilter.applyLocks(locks);
    }
    // Every key-state report gets exactly one answer, filtered or not.
    if (cmdSend)
        cmdSend->writeSixKey(keyFilter.outKeyReport());
}

void DDeviceKeyboardLink::onKeyStateChanged(int /*command*/, int /*reserved*/, int code, bool pressed) {
    updateKeyReport(code, pressed);
}

void DDeviceKeyboardLink::updateKeyReport(int code, bool pressed) {
    keyFilter.updateKeyReport(code, pressed);
}

int DDeviceKeyboardLink::modifierBitToCode(unsigned bit) {
    return DKeyReportFilter::modifierBitToCode(bit);
}

void DDeviceKeyboardLink::runPcKeyAction(const unsigned char* report) {
    if (!report || report[10] == 0)
        return;
    const int keyCode = report[9];
    if (!hasProfile("computer-side key action"))
        return;
    keyOperateInfo item;
    std::memset(&item, 0, sizeof item);
    setText(item.keyCode, "-1");
    setText(item.keyName, "-1");
    setText(item.type, "-1");
    setText(item.p1, "-1");
    setText(item.p2, "-1");
    setText(item.value, "-1");
    if (CDravikXML_SelectProFileKeyOperateInfo(linkXmlPath, profileIndexText().constData(),
                                               QByteArray::number(keyCode).constData(), &item) != 0) {
        qDebug() << "Keyboard link: key" << keyCode << "has no item; no action";
        return;
    }
    item.type[sizeof item.type - 1] = '\0';
    const int type = std::atoi(item.type);
    const QString value = QString::fromUtf8(item.value, int(strnlen(item.value, sizeof item.value)));
    switch (type) {
    case 6:
        if (DComputerSideActions* actions = computerSideActions())
            actions->typeText(value);
        break;
    case 7: {
        const int index = std::atoi(value.toUtf8().constData());
        if (!CDravikXML_IsExistenceSelectProfileNode(linkXmlPath, QByteArray::number(index).constData())) {
            qWarning() << "Keyboard link: profile switch to" << index << "ignored: no such profile";
            break;
        }
        emit sigCustomEventChangProfile(index);
        break;
    }
    case 8:
        if (DComputerSideActions* actions = computerSideActions())
            actions->launch(value);
        break;
    default: // 5 (disabled) and anything else
        break;
    }
}
