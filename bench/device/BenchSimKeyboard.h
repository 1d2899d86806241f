#pragma once
#include "dravik_sdk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

// One software keyboard plugged into a folder of its own for a whole benchmark run; the SDK is
// pointed at that folder, so the keyboard is reached through the real socket as "sim:<name>".
class BenchSimKeyboard {
public:
    BenchSimKeyboard(const QString& name, const QString& model) : m_name(name) {
        qputenv("CORVYN_SIM_DIR", QFile::encodeName(m_dir.path()));
        m_process.start(QStringLiteral(CORVYN_SIMKBD_PATH),
                        {"--dir", m_dir.path(), "--name", name, "--model", model});
        m_process.waitForStarted(10000);
        const QString descriptor = QDir(m_dir.path()).filePath(name + ".json");
        for (int i = 0; i < 1000 && !QFile::exists(descriptor); ++i)
            QThread::msleep(10);
        m_ready = QFile::exists(descriptor);
        CDravikHid_Init();
    }
    ~BenchSimKeyboard() {
        m_process.terminate();
        m_process.waitForFinished(10000);
    }
    BenchSimKeyboard(const BenchSimKeyboard&) = delete;
    BenchSimKeyboard& operator=(const BenchSimKeyboard&) = delete;

    bool ready() const { return m_ready; }
    QString path() const { return "sim:" + m_name; }

private:
    QString m_name;
    QTemporaryDir m_dir;
    QProcess m_process;
    bool m_ready = false;
};
