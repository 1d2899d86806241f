// Doubles for the device page's parts: a toast that records its texts, dialogs that answer from a
// script, and a keyboard that is a real report builder on a recording transport.
#pragma once

#include <functional>

#include "CbNoticeInterface.h"
#include "DDeviceHidCmdSend.h"
#include "DKeyboardCommandsOf.h"
#include "DProfileDialogs.h"
#include "FakeHidTransport.h"
#include "MainHidInterFace.h"
#include "ReportBytes.h"

#include <QList>
#include <QPoint>
#include <QStringList>
#include <QTest>

#include <memory>

class RecordingNotice : public CbNoticeInterface {
public:
    void reshowNotice() override {}
    void showNotice(QString text) override {
        texts.append(text);
        points.append(QPoint());
    }
    void showNoticeAt(QString text, QPoint centre) override {
        texts.append(text);
        points.append(centre);
    }
    QString last() const { return texts.isEmpty() ? QString() : texts.last(); }

    QStringList texts;
    QList<QPoint> points;
};

class ScriptedDialogs : public DProfileDialogs {
public:
    QString exportDirectory(const QString& startDir) override {
        ++exportAsked;
        startDirs.append(startDir);
        meanwhile();
        return directory;
    }
    QString importFile(const QString& startDir) override {
        ++importAsked;
        startDirs.append(startDir);
        meanwhile();
        return file;
    }
    bool confirmReset() override {
        ++resetAsked;
        meanwhile();
        return resetAnswer;
    }
    bool confirmReplace(const QString&) override {
        ++replaceAsked;
        meanwhile();
        return replaceAnswer;
    }

    // Runs while a dialog is open, as the real ones run the event loop (a keyboard can come or go).
    std::function<void()> whileOpen;

    QString directory;
    QString file;
    bool resetAnswer = false;
    bool replaceAnswer = false;
    int exportAsked = 0;
    int importAsked = 0;
    QStringList startDirs; // where each file dialog was asked to open
    int resetAsked = 0;
    int replaceAsked = 0;

private:
    void meanwhile() {
        if (whileOpen)
            whileOpen();
    }
};

// An open keyboard on a recording transport: the reports the pages send, byte for byte.
class RecordedKeyboard {
public:
    RecordedKeyboard() : worker(&transport, 5, "T584BRGB"), commands(&sender) {
        worker.openPath("sim:devicepage");
        sender.setHidInterface(&worker);
        worker.start();
    }
    ~RecordedKeyboard() { worker.hidApi_Close(0); }

    // Reports with command 0x13 (reset, sleep times, locks), in the order they were written.
    QList<QByteArray> commandReports() const {
        QList<QByteArray> out;
        for (const QByteArray& r : transport.writes())
            if (r.size() > 1 && quint8(r[1]) == 0x13)
                out.append(r);
        return out;
    }
    bool waitForCommandReports(int n) {
        return QTest::qWaitFor([&] { return commandReports().size() >= n; }, 20000);
    }

    FakeHidTransport transport;
    MainHidInterFace worker;
    DDeviceHidCmdSend sender;
    DKeyboardCommandsOf<DDeviceHidCmdSend> commands;
};
