#pragma once

#include "dravik_sdk.h"
#include "themeColorInfo.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

struct keyOperateInfo;
class keyboardButCustom;
class keySelectFrame;
class QtLinguist;

// The message arguments of the low-level mouse hook, as the macro editor receives them.
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;

// The process-wide data object: per-user folders, values of the settings files, theme colours and
// fonts, the current profile and macro file paths, the key tables of the shown keyboard, the current
// key and the relay between the macro editor and the global hooks. GUI thread only; created on first
// use and never destroyed.
class DDataManager : public QObject {
    Q_OBJECT

public:
    static constexpr int pathBufferSize = DRAVIK_FILE_PATH_SIZE;

    static DDataManager* getInstance();

    // Folders and files.
    QString getUserConfigDir() const;
    QString getAppDirPath() const;
    // Paths travel as NUL-terminated local 8-bit text in pathBufferSize-byte buffers. A path that does not
    // fit is refused (logged, the stored path unchanged), never cut.
    bool setProfileXmlPath(const char* path);
    void getProfileXmlPath(char* out) const;
    void setProfileIndex(int index);
    int getProfileIndex() const;
    bool setMacroXmlPath(const char* path);
    void getMacroXmlPath(char* out) const;

    // The interface language (a QtLinguist value 1-15): the application object hands in the loader
    // of its one translator; without one (a page on its own) the data object keeps a translator of
    // its own. True when the language's catalogue was loaded and installed.
    void setLanguageLoader(std::function<bool(int)> loader);
    bool loadLanguage(int language);

    // Values of the settings files.
    bool isMyselfConfig() const;
    void setBgImageUsing(bool using_);
    bool getLightSynchronize() const;

    // Themes and fonts.
    void setUseThemeFont(bool use);
    QFont getFont(int kind) const;
    void setTheme(int index);
    themeColorInfo getThemeColorInfo() const;
    QString filterThemeColor(QString colour) const;

    // Key tables of the keyboard shown on screen.
    void setKeyNameMap(QMap<int, QString> map);
    QMap<int, QString> getKeyNameMap() const;
    void setVkToHidMap(QMap<int, int> map);
    QMap<int, int> getVkToHidMap() const;
    void setKeyButtonMap(QMap<int, keyboardButCustom*> map);
    QMap<int, keyboardButCustom*> getKeyButtonMap() const;
    void setKeyButtonList(QList<keyboardButCustom*> list);
    QList<keyboardButCustom*> getKeyButtonList() const;
    void setKeySelectFrame(keySelectFrame* frame);
    keySelectFrame* getKeySelectFrame() const;
    int getSoftKeyboardLayoutNum(QString modelName) const;

    // Current key.
    void setCurrentKey(int keyCode, QString keyText);
    void clearCurrentKey();
    int getCurrentKeyCode() const;
    QString getCurrentKeyName() const;

    // What a key's stored item does: returns the title and keeps the detail, which callers take
    // right after with getKeyFunctionDetail.
    QString getKeyFunctionDescription(keyOperateInfo record);
    QString getKeyFunctionDetail() const;

    // Relay between the macro editor and the global hooks.
    bool ctrlMacroRecordHook(bool start);
    void setHookCtrlResult(bool result);
    void sendMacroKeyboardEvent(int keyCode, int scCode, int flag, int hookFlag);
    void sendMacroMouseEvent(int nCode, WPARAM wParam, LPARAM lParam);

signals:
    void sigKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar);
    void sigHookRuningStrtusCtrl_MacroRecord(bool isStartHook);
    void sigRecviveStreamEX_MacroKeyboard(int keyCode, int scCode, int flag, int hookFlag);
    void sigRecviveStreamEX_MacroMouse(int nCode, WPARAM wParam, LPARAM lParam);

private:
    DDataManager();
    ~DDataManager() override = default;

    void rebuildTextFonts();
    static bool copyPath(const char* path, std::array<char, pathBufferSize>& buffer, const char* what);

    QString m_appDataDir;
    QString m_userConfigDir;
    std::function<bool(int)> m_languageLoader;
    QtLinguist* m_ownLinguist = nullptr; // child, made on first use without a loader
    bool m_useThemeFont = false;
    QFont m_boldTextFont;
    QFont m_normalTextFont;
    QFont m_defaultFamilyFont;
    themeColorInfo m_themeColors;
    std::array<char, pathBufferSize> m_profileXmlPath{};
    int m_profileIndex = 1;
    std::array<char, pathBufferSize> m_macroXmlPath{};
    bool m_myselfConfig = false;
    bool m_bgImageUsing = false;
    bool m_lightSynchronize = false;
    QMap<int, QString> m_keyNameMap;
    QMap<int, int> m_vkToHidMap;
    QMap<int, keyboardButCustom*> m_keyButtonMap;
    QList<keyboardButCustom*> m_keyButtonList;
    keySelectFrame* m_keySelectFrame = nullptr;
    int m_currentKeyCode = -1;
    QString m_currentKeyText;
    QString m_keyFunctionDetail;
    bool m_hookCtrlResult = false;
};
