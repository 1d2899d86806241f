#include "DAppllication.h"

#include "DAbstractInstanceSocket.h"
#include "DAppFonts.h"
#include "DDataManager.h"
#include "DLoginWidget.h"
#include "DMainWidget.h"
#include "DRuntimeFolder.h"
#include "DTerminationWatcher.h"
#include "QtLinguist.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <unistd.h>

DAppllication::DAppllication(const QString& key, int& argc, char** argv, bool alreadyRunning)
    : QtSingleApplication(key, argc, argv), m_alreadyRunning(alreadyRunning) {
    // No qsrand: random numbers come from QRandomGenerator::global(), which seeds itself from the system.
    applyApplicationFont();

    auto* watcher = new DTerminationWatcher(this);
    connect(watcher, &DTerminationWatcher::terminationRequested, this,
            &DAppllication::onTerminationRequested);

    if (!alreadyRunning) {
        initAppSettings();
    }
    initLocalServer();
    if (!alreadyRunning) {
        showLoginWidget();
    }
}

DAppllication::~DAppllication() {
    // Only a copy that made its settings handed the data object its loader; a later copy that
    // just passes its arguments on must not make the data object (and its files) now.
    if (m_linguist != nullptr)
        DDataManager::getInstance()->setLanguageLoader(nullptr);
    delete m_linguist;
    // The windows have no parent; they must go before the application object.
    delete m_mainWidget;
    delete m_loginWidget;
}

DAppllication* DAppllication::instance() {
    return qobject_cast<DAppllication*>(QCoreApplication::instance());
}

void DAppllication::applyApplicationFont() {
    DAppFonts::applyApplicationFont();
    for (const QString& missing : DAppFonts::missingStandIns()) {
        qWarning().noquote()
            << QStringLiteral("---------- *** [Fonts] missing: %1 *** ----------").arg(missing);
    }
}

QString DAppllication::localServerPath() {
    const QString folder = DRuntimeFolder::path();
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

bool DAppllication::loadLanguage(int language) {
    return m_linguist != nullptr && m_linguist->load(language);
}

void DAppllication::initAppSettings() {
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setApplicationVersion(QStringLiteral("1.0.0.0"));
    setQuitOnLastWindowClosed(true);

    m_linguist = new QtLinguist();
    // The settings dialog changes the language through the data object: one translator for all.
    DDataManager::getInstance()->setLanguageLoader([this](int language) { return loadLanguage(language); });
    int language = m_linguist->systemLanguage();

    const QString configDir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/UserConfig");
    m_userSettings =
        std::make_unique<QSettings>(configDir + QStringLiteral("/DravikConfig.ini"), QSettings::IniFormat);
    language = QtLinguist::chooseLanguage(configDir, language);

    // The data object comes into being here, before the main window, and prepares the settings file.
    DDataManager::getInstance();
    if (loadLanguage(language)) {
        qInfo().noquote() << QStringLiteral("---------- *** [Language] %1 loaded from %2 *** ----------")
                                 .arg(language)
                                 .arg(m_linguist->translationFolder());
    } else {
        qInfo().noquote()
            << QStringLiteral("---------- *** [Language] %1 not loaded: texts stay in English *** ----------")
                   .arg(language);
    }

    m_userSettings->beginGroup(QStringLiteral("Language"));
    m_userSettings->setValue(QStringLiteral("selectLanguageIndex"), language);
    m_userSettings->endGroup();
    m_userSettings->sync();
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void DAppllication::initLocalServer() {
    m_otherInstanceAnswered = false;
    m_localServer = nullptr;
    m_raiseTarget = nullptr;
    m_serverName = localServerPath();
    qDebug().noquote() << "---------- *** [Local server]" << m_serverName << "*** ----------";
    checkAnotherInstance();
}

bool DAppllication::connectToRunningCopy() {
    QLocalSocket socket;
    if (m_serverName.isEmpty()) {
        int fd = -1;
        m_abstractReach = DAbstractInstanceSocket::connect(id(), &fd);
        if (m_abstractReach != DAbstractInstanceSocket::Reach::Connected)
            return false;
        if (!socket.setSocketDescriptor(fd, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
            ::close(fd);
            return false;
        }
    } else {
        socket.connectToServer(m_serverName, QIODevice::ReadWrite);
        if (!socket.waitForConnected(500)) {
            return false;
        }
    }
    QTextStream stream(&socket);
    const QStringList args = QCoreApplication::arguments();
    stream << (args.size() >= 2 ? args.last() : QString());
    stream.flush();
    socket.waitForBytesWritten(30000);
    return true;
}

void DAppllication::checkAnotherInstance() {
    m_otherInstanceAnswered = false;
    if (connectToRunningCopy()) {
        m_otherInstanceAnswered = true;
        return;
    }
    if (!m_alreadyRunning) {
        createLocalServer();
        return;
    }
    // Said at once, not after the wait: whoever looks at this start's output learns why it may end
    // without bringing the window forward.
    if (m_serverName.isEmpty()) {
        qWarning()
            << "---------- *** [Another start] no private runtime folder: looking for the running copy "
               "at its abstract socket name *** ----------";
    }
    if (m_abstractReach == DAbstractInstanceSocket::Reach::AllHeldByOthers) {
        m_otherInstanceUnreachable = true;
        qWarning() << "---------- *** [Another start] the running copy cannot be reached: another user holds "
                      "every socket name it could use, and there is no private runtime folder *** ----------";
        return;
    }
    // The lock is held by a live copy that does not serve yet: it may still be starting. Keep trying
    // for a while rather than becoming an invisible second server.
    QElapsedTimer patience;
    patience.start();
    while (patience.elapsed() < answerPatienceMs) {
        QThread::msleep(200);
        if (connectToRunningCopy()) {
            m_otherInstanceAnswered = true;
            return;
        }
    }
    m_otherInstanceUnreachable = true;
    qWarning() << "---------- *** Another copy holds the instance lock but does not answer *** ----------";
}

void DAppllication::createLocalServer() {
    if (m_serverName.isEmpty()) {
        // A bare name would be taken relative to the root or the working folder; an abstract name
        // has no file anyone could plant.
        const DAbstractInstanceSocket::Listening listening = DAbstractInstanceSocket::listen(id());
        if (listening.fd < 0) {
            qWarning().noquote()
                << QStringLiteral("---------- *** [Local server] not listening: no private runtime folder, "
                                  "and %1 of the %2 abstract socket names are held by another user; a "
                                  "later start is held back by the instance lock alone *** ----------")
                       .arg(listening.heldByOthers)
                       .arg(DAbstractInstanceSocket::kNames);
            return;
        }
        m_localServer = new QLocalServer(this);
        connect(m_localServer, &QLocalServer::newConnection, this, &DAppllication::newLocalConnection);
        if (!m_localServer->listen(qintptr(listening.fd))) {
            ::close(listening.fd);
            qWarning().noquote() << "---------- *** [Local server] not listening:"
                                 << m_localServer->errorString() << "*** ----------";
            return;
        }
        qInfo().noquote() << QStringLiteral(
                                 "---------- *** [Local server] listening at the abstract socket name "
                                 "@%1 (no private runtime folder) *** ----------")
                                 .arg(QString::fromLatin1(listening.name));
        return;
    }
    m_localServer = new QLocalServer(this);
    // Only this user may connect.
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_localServer, &QLocalServer::newConnection, this, &DAppllication::newLocalConnection);
    if (!m_localServer->listen(m_serverName) &&
        m_localServer->serverError() == QAbstractSocket::AddressInUseError) {
        // A socket file left by a copy that crashed.
        QLocalServer::removeServer(m_serverName);
        m_localServer->listen(m_serverName);
    }
    if (m_localServer->isListening()) {
        qInfo() << "---------- *** [Local server] listening *** ----------";
    } else {
        qWarning().noquote() << "---------- *** [Local server] not listening:" << m_localServer->errorString()
                             << "*** ----------";
    }
}

void DAppllication::showLoginWidget() {
    m_loginWidget = new DLoginWidget();
    setActivationWindow(m_loginWidget, true);
    connect(m_loginWidget, &DLoginWidget::sigLoginFinished, this, &DAppllication::onLoginFinished,
            Qt::DirectConnection);
    m_loginWidget->on_pushButton_Login_clicked();
}

void DAppllication::onLoginFinished(bool bok) {
    if (!bok) {
        return;
    }
    m_loginWidget->fadeOut();

    auto* mainWidget = new DMainWidget();
    m_mainWidget = mainWidget;
    m_mainWidget->activateWindow();
    m_mainWidget->show();
    m_raiseTarget = m_mainWidget;
    setActivationWindow(m_mainWidget, true);

    const QSettings user(DDataManager::getInstance()->getUserConfigDir() +
                             QStringLiteral("/DravikConfig.ini"),
                         QSettings::IniFormat);
    const bool autoStart =
        user.contains("AutoStart/isAutoStart") && user.value("AutoStart/isAutoStart").toBool();
    const bool autoUp =
        QCoreApplication::arguments().join(QLatin1Char(' ')).contains(QLatin1String("AutoUp"));
    // Hidden means living in the tray; without the window's tray icon it would be lost, so it stays.
    if (autoStart && autoUp && mainWidget->trayIcon() != nullptr) {
        m_mainWidget->hide();
    }
}

void DAppllication::onTerminationRequested() {
    // Log-out, kill and Ctrl+C end the program as the tray's Quit does: the window's close stops the
    // light engine, which switches the keyboard's light synchronisation off, before the loop ends.
    if (auto* mainWidget = qobject_cast<DMainWidget*>(m_mainWidget)) {
        mainWidget->onQuitApp();
        return;
    }
    quit();
}

void DAppllication::newLocalConnection() {
    QLocalSocket* socket = m_localServer != nullptr ? m_localServer->nextPendingConnection() : nullptr;
    if (socket == nullptr) {
        return;
    }
    // An abstract name is open to every user of the machine: only this user's starts count.
    if (!DAbstractInstanceSocket::peerIsThisUser(int(socket->socketDescriptor()))) {
        delete socket;
        qWarning() << "---------- *** [Another start] a connection from another user ignored *** ----------";
        return;
    }
    socket->waitForReadyRead(1000);
    delete socket; // what the later start sent is not used
    qInfo() << "---------- *** [Another start] bringing the window forward *** ----------";
    if (m_raiseTarget != nullptr) {
        m_raiseTarget->raise();
        m_raiseTarget->activateWindow();
        m_raiseTarget->setWindowState((m_raiseTarget->windowState() & ~Qt::WindowMinimized) |
                                      Qt::WindowActive);
        m_raiseTarget->show();
    }
}
