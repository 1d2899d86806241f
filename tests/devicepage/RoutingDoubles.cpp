// The lighting page, the light engine and the key-assignment page as the routing test sees them:
// each call is written to the shared log; the engine keeps its grid and switches, the lighting page
// emits what its interface says it emits, so the device page's answers to those signals show too.
#include "RoutingDoubles.h"

#include "DCustomKeysPage.h"
#include "DLightsConfigPage.h"
#include "keyboardButCustom.h"
#include "lightDealMain.h"

#include <cstring>

namespace routing {

namespace {
int g_customLightIndex = 0;
}

QStringList& calls() {
    static QStringList log;
    return log;
}

void clearCalls() {
    calls().clear();
}

QStringList callsStartingWith(const QString& prefix) {
    QStringList out;
    for (const QString& call : calls())
        if (call.startsWith(prefix))
            out.append(call);
    return out;
}

void setCurrentCustomLightIndex(int index) {
    g_customLightIndex = index;
}

} // namespace routing

namespace {

void record(const QString& call) {
    routing::calls().append(call);
}

QString light(const colorInfoData& d) {
    return QStringLiteral("%1,%2,%3,%4,%5").arg(d.hidType).arg(d.ledType).arg(d.topR).arg(d.topG).arg(d.topB);
}

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

void copyPath(std::array<char, 256>& buffer, const char* path) {
    buffer.fill(0);
    if (path && std::strlen(path) < buffer.size())
        std::strcpy(buffer.data(), path);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Light engine
// ---------------------------------------------------------------------------------------------

lightDealMain::lightDealMain(QObject* parent) : QObject(parent) {}
lightDealMain::~lightDealMain() = default;

void lightDealMain::setDeviceInfo(hidStructInfoAll r) {
    deviceInfo = r;
    record(QStringLiteral("engine.setDeviceInfo(%1)").arg(QLatin1String(r.hidName)));
}

void lightDealMain::setLightTypeInfo(lightTypeInfo keyboard, lightTypeInfo side) {
    kbTypeInfo = keyboard;
    sideTypeInfo = side;
    record(QStringLiteral("engine.setLightTypeInfo"));
}

void lightDealMain::setHidInterface(MainHidInterFace* worker) {
    hidInterface = worker;
    record(QStringLiteral("engine.setHidInterface(%1)").arg(worker ? "worker" : "null"));
}

int lightDealMain::setKeyboardColorInfoDataStu(colorInfoData d) {
    kbColorInfo = d;
    record(QStringLiteral("engine.setKeyboardColorInfoDataStu(%1)").arg(light(d)));
    return 0;
}

int lightDealMain::setSideColorInfoDataStu(colorInfoData d) {
    sideColorInfo_ = d;
    record(QStringLiteral("engine.setSideColorInfoDataStu(%1)").arg(light(d)));
    return 0;
}

int lightDealMain::setKeyboardColorInfoDataStuHaveChanged(colorInfoData d) {
    kbColorInfo = d;
    record(QStringLiteral("engine.setKeyboardColorInfoDataStuHaveChanged(%1)").arg(light(d)));
    return 0;
}

int lightDealMain::setSideColorInfoDataStuHaveChanged(colorInfoData d) {
    sideColorInfo_ = d;
    record(QStringLiteral("engine.setSideColorInfoDataStuHaveChanged(%1)").arg(light(d)));
    return 0;
}

bool lightDealMain::inGrid(int row, int column) {
    return row >= 0 && row < kRows && column >= 0 && column < kColumns;
}

void lightDealMain::setKeyButton(int row, int column, keyboardButCustom* button) {
    if (inGrid(row, column))
        grid[row][column] = button;
}

keyboardButCustom* lightDealMain::keyButton(int row, int column) const {
    return inGrid(row, column) ? grid[row][column] : nullptr;
}

QColor lightDealMain::frameColor(int row, int column) const {
    return inGrid(row, column) ? frame[row][column] : QColor();
}

void lightDealMain::updateCustomLightColors(int cause, int usingFlagIndex) {
    record(QStringLiteral("engine.updateCustomLightColors(%1,%2)").arg(cause).arg(usingFlagIndex));
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            if (grid[row][column])
                frame[row][column] = grid[row][column]->getCustomLightColor();
}

void lightDealMain::setInteractKeyPoint(int indexX, int indexY) {
    interactPoint = QPoint(indexX, indexY);
    record(QStringLiteral("engine.setInteractKeyPoint(%1,%2)").arg(indexX).arg(indexY));
}

void lightDealMain::initMusicalRhythm(int layoutKeyCount, int bandCount, double lowHz, double highHz) {
    rhythmKeys = layoutKeyCount;
    rhythmBands = bandCount;
    record(QStringLiteral("engine.initMusicalRhythm(%1,%2,%3,%4)")
               .arg(layoutKeyCount)
               .arg(bandCount)
               .arg(lowHz, 0, 'f', 1)
               .arg(highHz, 0, 'f', 1));
}

void lightDealMain::loadProfileLightConfig() {
    record(QStringLiteral("engine.loadProfileLightConfig()"));
}

void lightDealMain::setUpdateUiEnabled(bool enabled) {
    updateUiEnabled = enabled;
    record(QStringLiteral("engine.setUpdateUiEnabled(%1)").arg(flag(enabled)));
}

void lightDealMain::setLightThreadsRunning(bool running) {
    kbThreadRunning = running;
    sideThreadRunning = running;
    record(QStringLiteral("engine.setLightThreadsRunning(%1)").arg(flag(running)));
}

void lightDealMain::setLightSynchronize(bool on) {
    lightSynchronize = on;
    record(QStringLiteral("engine.setLightSynchronize(%1)").arg(flag(on)));
}

// The engine's tick slots: the routing never ticks.
void lightDealMain::onSendLightSynchronize0x17Cmd() {}
void lightDealMain::onDviceUpdateAllKeyColor() {}
void lightDealMain::onDviceUpdateAllSideLightColor() {}
void lightDealMain::onDviceUpdateAllKeyColorUI() {}
void lightDealMain::onDviceUpdateAllSideLightColorUI() {}
void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid() {}
void lightDealMain::onSendCaptureAudioData(QByteArray) {}
void lightDealMain::onSpectrumChanged(FrequencySpectrum) {}
void lightDealMain::onAudioOutputDevListChanging() {}

// ---------------------------------------------------------------------------------------------
// Lighting page
// ---------------------------------------------------------------------------------------------

DLightsConfigPage::DLightsConfigPage(QWidget* parent) : QWidget(parent) {
    qRegisterMetaType<colorInfoData>("colorInfoData");
}
DLightsConfigPage::~DLightsConfigPage() = default;

void DLightsConfigPage::setProfileIndex(int index) {
    m_profileIndex = index;
    record(QStringLiteral("lights.setProfileIndex(%1)").arg(index));
}

void DLightsConfigPage::setProfilePath(const char* path) {
    copyPath(m_profilePath, path);
    record(QStringLiteral("lights.setProfilePath"));
}

void DLightsConfigPage::setHidInterface(MainHidInterFace* worker) {
    m_hidInterface = worker;
    record(QStringLiteral("lights.setHidInterface(%1)").arg(worker ? "worker" : "null"));
}

void DLightsConfigPage::setLightTypeInfo(lightTypeInfo keyboard, lightTypeInfo side) {
    m_kbTypes = keyboard;
    m_sideTypes = side;
    record(QStringLiteral("lights.setLightTypeInfo"));
}

int DLightsConfigPage::currentCustomLightIndex() const {
    record(QStringLiteral("lights.currentCustomLightIndex()"));
    return routing::g_customLightIndex;
}

void DLightsConfigPage::updateLightModeLabel() {
    record(QStringLiteral("lights.updateLightModeLabel()"));
}

void DLightsConfigPage::loadKeyboardLightMode() {
    m_shownTarget = 0;
    record(QStringLiteral("lights.loadKeyboardLightMode()"));
}

void DLightsConfigPage::sendCurrentCustomLight() {
    record(QStringLiteral("lights.sendCurrentCustomLight()"));
}

void DLightsConfigPage::showLightTarget(int hidType, int ledType) {
    record(QStringLiteral("lights.showLightTarget(%1,%2)").arg(hidType).arg(ledType));
    m_shownTarget = hidType == 1 ? 1 : 0;
    m_current.hidType = hidType;
    m_current.ledType = ledType;
    emit sigLightConfigHaveChanged(-1, m_current);
}

void DLightsConfigPage::selectCustomLightSlot(int hidType, int ledType, int usingCustomIndex) {
    record(QStringLiteral("lights.selectCustomLightSlot(%1,%2,%3)")
               .arg(hidType)
               .arg(ledType)
               .arg(usingCustomIndex));
    m_current.hidType = 0;
    m_current.ledType = 10;
    emit sigSelectCurrentLightTypeIndex_KB(10, m_current);
    emit sigLightConfigHaveChanged(-1, m_current);
}

bool DLightsConfigPage::eventFilter(QObject* watched, QEvent* event) {
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Key-assignment page
// ---------------------------------------------------------------------------------------------

DCustomKeysPage::DCustomKeysPage(QWidget* parent) : QWidget(parent) {}
DCustomKeysPage::~DCustomKeysPage() = default;

void DCustomKeysPage::setMacroRecordHook(bool on) {
    record(QStringLiteral("keys.setMacroRecordHook(%1)").arg(flag(on)));
}

void DCustomKeysPage::setInteractLightsHook(bool on, int) {
    record(QStringLiteral("keys.setInteractLightsHook(%1)").arg(flag(on)));
}

void DCustomKeysPage::setProfileIndex(int index) {
    m_profileIndex = index;
    record(QStringLiteral("keys.setProfileIndex(%1)").arg(index));
}

void DCustomKeysPage::setProfilePath(const char* path) {
    copyPath(m_profilePath, path);
    record(QStringLiteral("keys.setProfilePath"));
}

void DCustomKeysPage::downloadFinished() {
    record(QStringLiteral("keys.downloadFinished()"));
}

void DCustomKeysPage::updateLanguage() {
    record(QStringLiteral("keys.updateLanguage()"));
}

void DCustomKeysPage::resetForLayer(int layer) {
    m_layer = layer;
    record(QStringLiteral("keys.resetForLayer(%1)").arg(layer));
}

int DCustomKeysPage::hookMode() const {
    return 0;
}

QString DCustomKeysPage::keyLabelText() const {
    return QString();
}

void DCustomKeysPage::onMesgStartOrStopHook(bool start) {
    record(QStringLiteral("keys.onMesgStartOrStopHook(%1)").arg(flag(start)));
}

void DCustomKeysPage::onKeyboardRecviveStream(int, int, int, int) {}
void DCustomKeysPage::onKeyButtonClickedReturnKeyCodeAndKeyChar(int, QString) {}
void DCustomKeysPage::onHookRuningStrtusCtrl_MacroRecord(bool isStartHook) {
    setMacroRecordHook(isStartHook);
}
void DCustomKeysPage::on_pushButton_Download_clicked() {
    emit sigTheKeyboardIntoDownloading();
}
void DCustomKeysPage::onInstallEventFilterOpen() {}
void DCustomKeysPage::onCurIndexChanged_Key(int) {}
void DCustomKeysPage::onCurIndexChanged_Mode(int) {}
void DCustomKeysPage::onKeyboardAlreadyLoad(int) {}
void DCustomKeysPage::onShoudUpdateKeyboard(int) {}
void DCustomKeysPage::onCustomKeyInfoSaveSuccessful() {}
void DCustomKeysPage::onClickedCancel() {}
void DCustomKeysPage::onCustomKeyInfoSaveFailed(int, int) {}
bool DCustomKeysPage::eventFilter(QObject* watched, QEvent* event) {
    return QWidget::eventFilter(watched, event);
}
int DCustomKeysPage::currentFunctionId() const {
    return 0;
}
