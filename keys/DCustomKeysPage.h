// The keys tab of the device page: the assignment of the chosen key in the Default or FN layer.
// It owns the program's global key hook for its whole life and runs it in the mode its users ask
// for: macro recording (1), key capture for remap (2) and combination (3) pages, and the
// interactive light modes (5), whose pressed keys it reports by LED-matrix position.
#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QMovie;
class QPushButton;
class WindowsHookInterface;

class DCustomKeysPage : public QWidget {
    Q_OBJECT
public:
    enum FunctionPage { DefaultPage = 0, RemapPage = 1, CombinationPage = 2 };

    explicit DCustomKeysPage(QWidget* parent = nullptr);
    ~DCustomKeysPage() override;

    void setMacroRecordHook(bool on);
    void setInteractLightsHook(bool on, int reason = 0);
    void setProfileIndex(int index);
    // A path of 256 bytes or more is refused (logged) and leaves the page without a file.
    void setProfilePath(const char* path);
    void downloadFinished();
    void updateLanguage();
    void resetForLayer(int layer);

    // Read-only views for the device page and tests.
    WindowsHookInterface* hook() const { return m_hook; }
    int hookMode() const;
    bool isDownloading() const { return m_downloading; }
    int currentLayer() const { return m_layer; }
    int profileIndex() const { return m_profileIndex; }
    QByteArray profilePath() const { return QByteArray(m_profilePath.data()); }
    QString keyLabelText() const;
    void setCurrentFunctionPage(FunctionPage page) { m_functionPage = page; }

signals:
    void sigDefaultLayerAndFnLayerSwitch(int pageIndex);
    void sigSomeMessageTip_CustomKeysPage(QString strTip);
    void sigTheKeyboardIntoDownloading();
    void sigAutoIntoCustomKeysPage();
    void sigInteractLightsPointXY(int indexX, int indexY);

public slots:
    void onMesgStartOrStopHook(bool start);
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar);
    void onHookRuningStrtusCtrl_MacroRecord(bool isStartHook);
    void on_pushButton_Download_clicked();

private:
    void restartHook(int mode);

    WindowsHookInterface* m_hook = nullptr;
    QLabel* label_KeyName = nullptr;
    QPushButton* pushButton_Default = nullptr;
    QPushButton* pushButton_FN = nullptr;
    QPushButton* pushButton_Download = nullptr;
    QLabel* label_Loading = nullptr;
    QMovie* m_loadingMovie = nullptr;
    std::array<char, 256> m_profilePath{};
    int m_profileIndex = 1;
    int m_layer = 0;
    FunctionPage m_functionPage = DefaultPage;
    bool m_downloading = false;
};
