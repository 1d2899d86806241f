// One corvyn-simkbd process plugged into a temporary simulated-keyboard folder, with its control
// socket; stopped with SIGTERM when it goes out of scope.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class SimKeyboardProcess {
public:
    SimKeyboardProcess(const QString& name, const QString& model, const QStringList& extraArgs = {});
    ~SimKeyboardProcess();

    // Starts the program and waits for its descriptor; false when it did not come up.
    bool start();
    // Sends one control command; returns the reply line ("ok ..." or "error: ...").
    QString control(const QString& command);
    QString dir() const { return m_dir.path(); }
    QString hidPath() const { return "sim:" + m_name; }
    QString tracePath() const { return m_dir.filePath(m_name + ".trace"); }
    bool descriptorExists() const;

private:
    QTemporaryDir m_dir;
    QString m_name;
    QString m_model;
    QStringList m_extraArgs;
    QProcess m_process;
};
