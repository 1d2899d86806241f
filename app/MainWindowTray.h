#pragma once

#include <QList>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace corvyn {
class SystemTrayWatch;
}

// The main window's tray icon and its menu: the icon is there while the desktop offers a tray,
// which is followed for the whole run (a panel may come after the program, end or restart). The
// window names the menu's actions (they are its texts) and answers what they ask.
class MainWindowTray : public QObject {
    Q_OBJECT

public:
    // Whether the desktop offers a tray; tests may answer for it (an empty function restores the
    // real question: on X the tray selection's owner or a D-Bus tray, elsewhere Qt's answer).
    using Probe = std::function<bool()>;
    static void setProbe(Probe probe);

    // The menu's Maximise and Restore act on the window itself.
    explicit MainWindowTray(QWidget* window);

    // Starts following the tray and shows the icon, with this tool tip, if there is one now.
    void start(const QString& toolTip);
    // Takes in at once what the display has told of the tray so far, so that a decision made now
    // (hide the window in the tray?) does not rest on a tray that has just left.
    void catchUp();
    // Null while the desktop has no tray.
    QSystemTrayIcon* icon() const { return m_icon; }
    QMenu* menu() const { return m_menu; }
    // Minimise, Maximise, Restore, Quit.
    QList<QAction*> actions() const;

public slots:
    // A system tray came or left: the icon follows it.
    void onSystemTrayChanged();

signals:
    void minimiseAsked();
    void quitAsked();
    void activated(QSystemTrayIcon::ActivationReason reason);
    // The icon came (a tray came) or went (the tray left).
    void iconChanged(bool shown);

private:
    void createMenu();
    void showIcon();
    bool desktopHasTray();

    QWidget* m_window = nullptr;
    QString m_toolTip;
    QSystemTrayIcon* m_icon = nullptr;
    corvyn::SystemTrayWatch* m_watch = nullptr;
    // Whether Qt shows its tray icons over D-Bus rather than in an X tray, as it chooses once.
    enum { Unknown, Yes, No } m_iconsOnTheBus = Unknown;
    QMenu* m_menu = nullptr;
    QAction* m_minimizeAction = nullptr;
    QAction* m_maximizeAction = nullptr;
    QAction* m_restoreAction = nullptr;
    QAction* m_quitAction = nullptr;
};
