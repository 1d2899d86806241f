#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

// The part of the single-application base class the program uses: the application id and the
// activation window. The message channel between copies is the program's own local server.
class QtSingleApplication : public QApplication {
    Q_OBJECT

public:
    QtSingleApplication(const QString& appId, int& argc, char** argv);

    QString id() const { return m_appId; }

    void setActivationWindow(QWidget* window, bool activateOnMessage = true);
    QWidget* activationWindow() const { return m_activationWindow; }

public slots:
    // Brings the activation window to the front, un-minimised.
    void activateWindow();

private:
    QString m_appId;
    QPointer<QWidget> m_activationWindow;
    bool m_activateOnMessage = true;
};
