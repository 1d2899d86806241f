// What a worker emitted, received on the test's thread through queued connections as the
// program's link receives it, so the test reads the lists without racing the worker thread.
#pragma once

#include "MainHidInterFace.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class ReportLog {
public:
    struct Arrived {
        QByteArray data;
        int length;
        int threadIndex;
    };
    struct Serial {
        QByteArray data;
        QString hidName;
    };

    explicit ReportLog(MainHidInterFace* worker) {
        QObject::connect(
            worker, &MainHidInterFace::sigHidDataArrived, &m_receiver,
            [this](QByteArray data, int length, int threadIndex) {
                arrived.append({data, length, threadIndex});
                order << QString("data %1 %2 %3").arg(int(data[1])).arg(int(data[6])).arg(length);
            });
        QObject::connect(worker, &MainHidInterFace::sigHidSnGetOver, &m_receiver,
                         [this](QByteArray data, QString hidName) {
                             serials.append({data, hidName});
                             order << QString("sn %1 %2").arg(QString::fromLatin1(data.mid(6, 4)), hidName);
                         });
    }

    // Arrived reports of one command whose length byte is not 0.
    int count(int cmd) const {
        int n = 0;
        for (const Arrived& a : arrived)
            n += (a.data.size() == 64 && a.data[1] == char(cmd) && a.data[5] != 0) ? 1 : 0;
        return n;
    }

    QList<Arrived> arrived;
    QList<Serial> serials;
    QStringList order;

private:
    QObject m_receiver; // lives on the test's thread: the worker's signals are queued to it
};
