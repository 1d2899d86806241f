#pragma once
#include "X11WindowProbe.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

// A system tray on a private X server, for a program that is to live hidden in it: trayer (Debian
// package trayer), a panel that docks tray icons. Ended with the object.
class TrayHost {
public:
    // True once the tray owns the display's tray selection (within 10 s).
    bool start(const QString& display) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        m_process.setProcessEnvironment(env);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start("trayer", {"--edge", "bottom", "--align", "right", "--widthtype", "request",
                                   "--height", "24", "--SetDockType", "false", "--transparent", "false"});
        if (!m_process.waitForStarted(5000))
            return false;
        X11WindowProbe probe(display);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000 && m_process.state() == QProcess::Running) {
            if (probe.hasSystemTray())
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    ~TrayHost() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};
