#include "DDataManager.h"

#include "DAppDataResources.h"
#include "DStartupSettings.h"
#include "DThemeLoader.h"
#include "KeyFunctionDescriber.h"
#include "QtLinguist.h"
#include "dravik_sdk.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cstring>

void DDataManager::setLanguageLoader(std::function<bool(int)> loader) {
    m_languageLoader = std::move(loader);
}

bool DDataManager::loadLanguage(int language) {
    if (m_languageLoader)
        return m_languageLoader(language);
    if (m_ownLinguist == nullptr) {
        m_ownLinguist = new QtLinguist();
        m_ownLinguist->setParent(this);
    }
    return m_ownLinguist->load(language);
}

DDataManager* DDataManager::getInstance() {
    // Deliberately never deleted: pages reach it until the very end of the process.
    static DDataManager* instance = new DDataManager();
    return instance;
}

DDataManager::DDataManager() : QObject(nullptr) {
    DAppDataResources::ensureLoaded();
    m_keyFunctionDetail = QCoreApplication::translate("QObject", "Unknow");
    m_defaultFamilyFont = QGuiApplication::font();

    m_appDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A fresh account has no ~/.local/share yet: create every missing level.
    QDir().mkpath(m_appDataDir);
    m_userConfigDir = m_appDataDir + QStringLiteral("/UserConfig");
    QDir().mkpath(m_userConfigDir);

    const DStartupValues values =
        DStartupSettings::apply(m_userConfigDir + QStringLiteral("/DravikConfig.ini"),
                                QString::fromLatin1(DStartupSettings::defaultConfigPath));
    m_bgImageUsing = values.bgImageUsing;
    m_myselfConfig = values.myselfConfig;
    setTheme(values.themeIndex);
    m_useThemeFont = true;
    m_defaultFamilyFont.setFamily(QStringLiteral("Microsoft YaHei"));
    m_lightSynchronize = values.lightSynchronize;
}

QString DDataManager::getUserConfigDir() const {
    return m_userConfigDir;
}

QString DDataManager::getAppDirPath() const {
    return QCoreApplication::applicationDirPath();
}

bool DDataManager::copyPath(const char* path, std::array<char, pathBufferSize>& buffer, const char* what) {
    if (path == nullptr) {
        return false;
    }
    const std::size_t length = std::strlen(path);
    if (length >= buffer.size()) {
        qWarning().noquote() << QStringLiteral(
                                    "---------- *** [%1] path refused: %2 bytes, at most %3 *** ----------")
                                    .arg(QLatin1String(what))
                                    .arg(length)
                                    .arg(buffer.size() - 1);
        return false;
    }
    std::memcpy(buffer.data(), path, length + 1);
    return true;
}

bool DDataManager::setProfileXmlPath(const char* path) {
    return copyPath(path, m_profileXmlPath, "Profile");
}

void DDataManager::getProfileXmlPath(char* out) const {
    if (out != nullptr) {
        std::memcpy(out, m_profileXmlPath.data(), std::strlen(m_profileXmlPath.data()) + 1);
    }
}

void DDataManager::setProfileIndex(int index) {
    m_profileIndex = index;
}

int DDataManager::getProfileIndex() const {
    return m_profileIndex;
}

bool DDataManager::setMacroXmlPath(const char* path) {
    return copyPath(path, m_macroXmlPath, "Macro");
}

void DDataManager::getMacroXmlPath(char* out) const {
    if (out != nullptr) {
        std::memcpy(out, m_macroXmlPath.data(), std::strlen(m_macroXmlPath.data()) + 1);
    }
}

bool DDataManager::isMyselfConfig() const {
    return m_myselfConfig;
}

void DDataManager::setBgImageUsing(bool using_) {
    m_bgImageUsing = using_;
}

bool DDataManager::getLightSynchronize() const {
    return m_lightSynchronize;
}

void DDataManager::setUseThemeFont(bool use) {
    m_useThemeFont = use;
}

QFont DDataManager::getFont(int kind) const {
    if (!m_useThemeFont) {
        return m_defaultFamilyFont;
    }
    switch (kind) {
    case 0:
        return m_boldTextFont;
    case 1:
        return m_normalTextFont;
    default:
        return m_defaultFamilyFont;
    }
}

void DDataManager::setTheme(int index) {
    m_themeColors = DThemeLoader::load(DThemeLoader::themeFilePath(index, m_myselfConfig, getAppDirPath()),
                                       m_bgImageUsing);
    rebuildTextFonts();
}

void DDataManager::rebuildTextFonts() {
    m_boldTextFont = QFont(m_themeColors.TextFont, 10, 75, false);
    m_normalTextFont = QFont(m_themeColors.TextFont, 10, 50, false);
}

themeColorInfo DDataManager::getThemeColorInfo() const {
    return m_themeColors;
}

QString DDataManager::filterThemeColor(QString colour) const {
    return DThemeLoader::filterThemeColor(colour, m_bgImageUsing);
}

void DDataManager::setKeyNameMap(QMap<int, QString> map) {
    m_keyNameMap = std::move(map);
}

QMap<int, QString> DDataManager::getKeyNameMap() const {
    return m_keyNameMap;
}

void DDataManager::setVkToHidMap(QMap<int, int> map) {
    m_vkToHidMap = std::move(map);
}

QMap<int, int> DDataManager::getVkToHidMap() const {
    return m_vkToHidMap;
}

void DDataManager::setKeyButtonMap(QMap<int, keyboardButCustom*> map) {
    m_keyButtonMap = std::move(map);
}

QMap<int, keyboardButCustom*> DDataManager::getKeyButtonMap() const {
    return m_keyButtonMap;
}

void DDataManager::setKeyButtonList(QList<keyboardButCustom*> list) {
    m_keyButtonList = std::move(list);
}

QList<keyboardButCustom*> DDataManager::getKeyButtonList() const {
    return m_keyButtonList;
}

void DDataManager::setKeySelectFrame(keySelectFrame* frame) {
    m_keySelectFrame = frame;
}

keySelectFrame* DDataManager::getKeySelectFrame() const {
    return m_keySelectFrame;
}

int DDataManager::getSoftKeyboardLayoutNum(QString modelName) const {
    Q_UNUSED(modelName)
    return 31; // every model uses the US soft-keyboard layout
}

void DDataManager::setCurrentKey(int keyCode, QString keyText) {
    m_currentKeyCode = keyCode;
    m_currentKeyText = keyText;
    emit sigKeyButtonClickedReturnKeyCodeAndKeyChar(keyCode, keyText);
}

void DDataManager::clearCurrentKey() {
    m_currentKeyCode = -1;
    m_currentKeyText.clear();
}

int DDataManager::getCurrentKeyCode() const {
    return m_currentKeyCode;
}

QString DDataManager::getCurrentKeyName() const {
    return m_currentKeyText;
}

QString DDataManager::getKeyFunctionDescription(keyOperateInfo record) {
    const auto description =
        KeyFunctionDescriber::describe(record, m_keyNameMap, m_macroXmlPath.data(), m_profileXmlPath.data());
    m_keyFunctionDetail = description.detail;
    return description.title;
}

QString DDataManager::getKeyFunctionDetail() const {
    return m_keyFunctionDetail;
}

bool DDataManager::ctrlMacroRecordHook(bool start) {
    // The key-assignment page is connected directly: it has stored its result when emit returns.
    emit sigHookRuningStrtusCtrl_MacroRecord(start);
    return m_hookCtrlResult;
}

void DDataManager::setHookCtrlResult(bool result) {
    m_hookCtrlResult = result;
}

void DDataManager::sendMacroKeyboardEvent(int keyCode, int scCode, int flag, int hookFlag) {
    emit sigRecviveStreamEX_MacroKeyboard(keyCode, scCode, flag, hookFlag);
}

void DDataManager::sendMacroMouseEvent(int nCode, WPARAM wParam, LPARAM lParam) {
    emit sigRecviveStreamEX_MacroMouse(nCode, wParam, lParam);
}
