#include "MainWindowTray.h"

#include "SystemTrayWatch.h"

#include <QAction>
#include <QDebug>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace {

bool desktopHasTray() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

MainWindowTray::Probe& trayProbe() {
    static MainWindowTray::Probe probe = desktopHasTray;
    return probe;
}

} // namespace

void MainWindowTray::setProbe(Probe probe) {
    trayProbe() = probe ? std::move(probe) : Probe(desktopHasTray);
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
    // Qt sees a tray's end on its own connection, maybe after the watch has: while its answer
    // differs from what the watch saw, it is asked again, a few times over two seconds. (A tray
    // Qt reaches over D-Bus, with no X tray, leaves them different for good.)
    m_askAgain = new QTimer(this);
    m_askAgain->setSingleShot(true);
    m_askAgain->setInterval(250);
    connect(m_askAgain, &QTimer::timeout, this, &MainWindowTray::onSystemTrayChanged);
    connect(m_watch, &corvyn::SystemTrayWatch::trayChanged, this, [this] {
        m_asksLeft = 8;
        onSystemTrayChanged();
    });
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !m_watch->start()) {
        qWarning() << "---------- *** [Tray] the system tray cannot be followed *** ----------";
    }
    if (trayProbe()()) {
        showIcon();
    } else {
        qInfo() << "---------- *** [Tray] no system tray: closing quits *** ----------";
    }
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
    const bool present = trayProbe()();
    if (m_watch->isWatching() && present != m_watch->trayPresent() && m_asksLeft > 0) {
        --m_asksLeft;
        m_askAgain->start();
    }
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
