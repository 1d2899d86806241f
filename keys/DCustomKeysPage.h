// The keys tab of the device page: the function of the chosen key in the Default or FN layer.
// A key clicked in the keyboard view opens the function page of its stored item; the function
// pages store the items themselves and report back, and the page turns their reports into notices
// and into the keys' assignment marks. It also owns the program's global key hook for its whole
// life and runs it in the mode its users ask for: macro recording (1), key capture for the remap
// (2) and combination (3) pages, and the interactive light modes (5), whose pressed keys it
// reports by LED-matrix position.
#pragma once

#include "dravik_sdk.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class ArrowWidget;
class DKeyFunctionPage;
class DToolTipExplain;
class QButtonGroup;
class QMovie;
class Ui_DCustomKeysPage;
class WindowsHookInterface;

class DCustomKeysPage : public QWidget {
    Q_OBJECT
public:
    explicit DCustomKeysPage(QWidget* parent = nullptr);
    ~DCustomKeysPage() override;

    void setMacroRecordHook(bool on);
    void setInteractLightsHook(bool on, int reason = 0);
    void setProfileIndex(int index);
    // A path that does not fit DRAVIK_FILE_PATH_SIZE bytes is refused (logged) and leaves the page without a
    // file.
    void setProfilePath(const char* path);
    void downloadFinished();
    void updateLanguage();
    void resetForLayer(int layer);

    // Read-only views for the device page and tests.
    WindowsHookInterface* hook() const { return m_hook; }
    int hookMode() const;
    // An interactive light mode asked for the hook (kept while a recording holds it).
    bool isInteractLightsOn() const { return m_interactLightsOn; }
    bool isDownloading() const { return m_downloading; }
    int currentLayer() const { return m_layer; }
    int profileIndex() const { return m_profileIndex; }
    QByteArray profilePath() const { return QByteArray(m_profilePath.data()); }
    QString keyLabelText() const;
    int functionCode() const { return m_functionCode; }
    // The function page of an id; nullptr for ids whose page the program does not have.
    DKeyFunctionPage* functionPage(int id) const { return m_pages.value(id, nullptr); }
    // The id of the function page on show.
    int currentFunctionId() const;

signals:
    void sigDefaultLayerAndFnLayerSwitch(int pageIndex);
    void sigSomeMessageTip_CustomKeysPage(QString strTip);
    void sigTheKeyboardIntoDownloading();
    void sigAutoIntoCustomKeysPage();
    void sigInteractLightsPointXY(int indexX, int indexY);

public slots:
    void onInstallEventFilterOpen();
    void onCurIndexChanged_Key(int selIndex);
    void onCurIndexChanged_Mode(int selIndex);
    void onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar);
    void onKeyboardAlreadyLoad(int keyDec);
    void onShoudUpdateKeyboard(int keyDec);
    void onCustomKeyInfoSaveSuccessful();
    void onClickedCancel();
    void onCustomKeyInfoSaveFailed(int operateType, int errorIndex);
    void onHookRuningStrtusCtrl_MacroRecord(bool isStartHook);
    void onMesgStartOrStopHook(bool start);
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void on_pushButton_Download_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFunctionPages();
    void restartHook(int mode);
    void resumeInteractLights();
    void openDefaultPageForced();
    void remark(int keyCode);
    void showFunctionTip(QWidget* button, int id);

    Ui_DCustomKeysPage* ui = nullptr;
    WindowsHookInterface* m_hook = nullptr;
    // The macro editor's recording holds the hook until it stops it; the light modes wait.
    bool m_macroRecording = false;
    std::array<char, DRAVIK_FILE_PATH_SIZE> m_profilePath{};
    int m_profileIndex = 1;
    int m_layer = 0;
    // One tip window, reused for every button.
    ArrowWidget* m_tip = nullptr;
    DToolTipExplain* m_tipText = nullptr;
    QMovie* m_loadingMovie = nullptr;
    bool m_downloading = false;
    QMap<int, DKeyFunctionPage*> m_pages;
    QButtonGroup* m_functionGroup = nullptr;
    QButtonGroup* m_layerGroup = nullptr;
    bool m_forced = false;
    int m_functionCode = -1;
    // An interactive light mode is chosen: the hook returns to it after a capture or a recording.
    bool m_interactLightsOn = false;
    bool m_toldKeyboardHeld = false;
    // The key label's text after the last key click or layer reset; empty before either.
    QString m_keyText;
};
