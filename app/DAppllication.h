#pragma once

#include "DAbstractInstanceSocket.h"
#include "QtSingleApplication.h"

#include <QSettings>
#include <QString>

#include <memory>

class DLoginWidget;
class QLocalServer;
class QtLinguist;
class QWidget;

// The application object: one copy per user. The first copy picks the language, serves a local
// socket that later starts reach, and builds the main window; a later start hands its last
// argument to the first copy and ends.
class DAppllication : public QtSingleApplication {
    Q_OBJECT

public:
    static constexpr const char* singleInstanceKey = "CorvynV2.0_1.2.0.1";
    // How long a later start keeps trying to reach a copy that holds the lock but is still starting.
    static constexpr int answerPatienceMs = 5000;

    DAppllication(const QString& key, int& argc, char** argv, bool alreadyRunning);
    ~DAppllication() override;

    static DAppllication* instance();
    // Fonts for the whole process, also used by the crash notice: the design's family, pixel size 12,
    // drawn in the Debian fonts standing in for it (DAppFonts); a stand-in the machine lacks is logged.
    static void applyApplicationFont();
    // The local socket's full path: the program file's name inside the user's runtime folder;
    // empty when the user has no private one (DRuntimeFolder), and the copies then meet at an
    // abstract socket name (DAbstractInstanceSocket).
    static QString localServerPath();

    bool loadLanguage(int language);

    bool otherInstanceAnswered() const { return m_otherInstanceAnswered; }
    // A copy holds the lock but never answered within answerPatienceMs.
    bool otherInstanceUnreachable() const { return m_otherInstanceUnreachable; }
    QWidget* raiseTarget() const { return m_raiseTarget; }

public slots:
    void onLoginFinished(bool bok);
    void newLocalConnection();
    // SIGTERM, SIGINT or SIGHUP arrived (DTerminationWatcher).
    void onTerminationRequested();

private:
    void initAppSettings();
    void initLocalServer();
    void checkAnotherInstance();
    bool connectToRunningCopy();
    void createLocalServer();
    void showLoginWidget();

    DLoginWidget* m_loginWidget = nullptr;
    QWidget* m_mainWidget = nullptr;
    QtLinguist* m_linguist = nullptr;
    bool m_otherInstanceAnswered = false;
    QLocalServer* m_localServer = nullptr;
    QString m_serverName;
    QWidget* m_raiseTarget = nullptr;

    bool m_alreadyRunning = false;
    bool m_otherInstanceUnreachable = false;
    DAbstractInstanceSocket::Reach m_abstractReach = DAbstractInstanceSocket::Reach::NobodyListens;
    std::unique_ptr<QSettings> m_userSettings;
};
