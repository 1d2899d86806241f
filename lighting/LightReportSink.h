// Where the light engine's reports go: the shown keyboard's HID worker, or a test's recorder.
// Results as the worker gives them: negative when the report is refused.
#pragma once

#include <QPointer>

class LightReportSink {
public:
    virtual ~LightReportSink() = default;
    virtual int sendHidBuff(const unsigned char* report) = 0;
    virtual int sendLightHidBuff(const unsigned char* report) = 0;
    virtual void setLightQueueEnabled(bool on) = 0;
};

// Any object with the worker's three calls. Not owned; a worker deleted elsewhere refuses everything.
template <class Worker> class LightReportSinkOf : public LightReportSink {
public:
    explicit LightReportSinkOf(Worker* worker) : m_worker(worker) {}
    int sendHidBuff(const unsigned char* report) override {
        return m_worker ? m_worker->sendHidBuff(report) : -1;
    }
    int sendLightHidBuff(const unsigned char* report) override {
        return m_worker ? m_worker->sendLightHidBuff(report) : -1;
    }
    void setLightQueueEnabled(bool on) override {
        if (m_worker)
            m_worker->setLightQueueEnabled(on);
    }

private:
    QPointer<Worker> m_worker;
};
