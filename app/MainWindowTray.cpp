#include "MainWindowTray.h"

#include "StatusNotifierHost.h"
#include "SystemTrayWatch.h"

#include <QAction>
#include <QDebug>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

namespace {

// Empty: the desktop is asked.
MainWindowTray::Probe& trayProbe() {
    static MainWindowTray::Probe probe;
    return probe;
}

} // namespace

void MainWindowTray::setProbe(Probe probe) {
    trayProbe() = std::move(probe);
}

bool MainWindowTray::desktopHasTray() {
    if (trayProbe())
        return trayProbe()();
    if (m_watch == nullptr || !m_watch->isWatching())
        return QSystemTrayIcon::isSystemTrayAvailable();
    // On X, Qt's answer is a tray window it keeps: one that ended as Qt looked it up (a tray that
    // dies within milliseconds of taking the selection) stays its answer for good, and a window
    // hidden in it could never come back. The selection's owner, as the watch follows it, is the
    // tray. Where the session bus has a tray host when Qt makes its first tray icon, Qt puts its
    // icons there for the whole run, and that host is the tray instead.
    if (m_iconsOnTheBus == Unknown)
        m_iconsOnTheBus = corvyn::StatusNotifierHost::isRegistered() ? Yes : No;
    return m_iconsOnTheBus == Yes ? corvyn::StatusNotifierHost::isRegistered() : m_watch->trayPresent();
}

MainWindowTray::MainWindowTray(QWidget* window) : QObject(window), m_window(window) {
    createMenu();
}

void MainWindowTray::createMenu() {
    m_minimizeAction = new QAction(this);
    connect(m_minimizeAction, &QAction::triggered, this, &MainWindowTray::minimiseAsked);
    m_maximizeAction = new QAction(this);
    connect(m_maximizeAction, &QAction::triggered, m_window, &QWidget::showMaximized);
    m_restoreAction = new QAction(this);
    connect(m_restoreAction, &QAction::triggered, m_window, &QWidget::showNormal);
    m_quitAction =
        new QAction(QIcon(QStringLiteral(":/images/mainpage/closeWindowSel.png")), QString(), this);
    connect(m_quitAction, &QAction::triggered, this, &MainWindowTray::quitAsked);

    // A child of the window, so it goes with the window instead of living on with the desktop.
    m_menu = new QMenu(m_window);
    m_menu->addAction(m_minimizeAction);
    m_menu->addAction(m_maximizeAction);
    m_menu->addAction(m_restoreAction);
    m_menu->addSeparator();
    m_menu->addAction(m_quitAction);
}

QList<QAction*> MainWindowTray::actions() const {
    return {m_minimizeAction, m_maximizeAction, m_restoreAction, m_quitAction};
}

void MainWindowTray::start(const QString& toolTip) {
    m_toolTip = toolTip;
    // The desktop's panel may come after the program (auto start at login) and may end or restart
    // while it runs: the tray is followed for the whole run.
    m_watch = new corvyn::SystemTrayWatch(this);
    connect(m_watch, &corvyn::SystemTrayWatch::trayChanged, this, &MainWindowTray::onSystemTrayChanged);
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !m_watch->start()) {
        qWarning() << "---------- *** [Tray] the system tray cannot be followed *** ----------";
    }
    if (desktopHasTray()) {
        showIcon();
    } else {
        qInfo() << "---------- *** [Tray] no system tray: closing quits *** ----------";
    }
}

void MainWindowTray::catchUp() {
    if (m_watch != nullptr)
        m_watch->readEvents();
}

void MainWindowTray::showIcon() {
    m_icon = new QSystemTrayIcon(this);
    m_icon->setIcon(QIcon(QStringLiteral(":/images/trayLogo.ico")));
    m_icon->setToolTip(m_toolTip);
    m_icon->setContextMenu(m_menu);
    m_icon->show();
    connect(m_icon, &QSystemTrayIcon::activated, this, &MainWindowTray::activated);
}

void MainWindowTray::onSystemTrayChanged() {
    // Qt docks the icon in the tray it believes in: a tray that left unseen by it must not keep
    // the icon from the tray that comes next.
    if (m_watch != nullptr && m_watch->isWatching())
        m_watch->tellFormerOwnersEnded(quint32(m_window->winId()));
    const bool present = desktopHasTray();
    if (present == (m_icon != nullptr)) {
        return;
    }
    if (present) {
        qInfo() << "---------- *** [Tray] a system tray came: the tray icon is shown *** ----------";
        showIcon();
    } else {
        qInfo() << "---------- *** [Tray] the system tray left: closing quits *** ----------";
        delete m_icon;
        m_icon = nullptr;
    }
    emit iconChanged(present);
}
