#include "FakeHidTransport.h"

#include <QString>

#include <algorithm>

#include <cstring>

void FakeHidTransport::record(TransportEvent::Kind kind, int handle, int result, const QByteArray& data) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(
        {kind, handle, result, data, std::this_thread::get_id(), std::chrono::steady_clock::now()});
}

void FakeHidTransport::pushInbound(const QByteArray& report, int length) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_inbound.emplace_back(report, length);
        m_hint = true;
    }
    m_waiter.notify_all();
}

std::vector<TransportEvent> FakeHidTransport::events() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

QList<QByteArray> FakeHidTransport::writes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<QByteArray> out;
    for (const TransportEvent& e : m_events) {
        if (e.kind == TransportEvent::Write)
            out.append(e.data);
    }
    return out;
}

int FakeHidTransport::count(TransportEvent::Kind kind) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    int n = 0;
    for (const TransportEvent& e : m_events)
        n += e.kind == kind ? 1 : 0;
    return n;
}

int FakeHidTransport::transfersAfterClose() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    bool closed = false;
    int n = 0;
    for (const TransportEvent& e : m_events) {
        if (e.kind == TransportEvent::Close)
            closed = true;
        else if (closed && (e.kind == TransportEvent::Read || e.kind == TransportEvent::Write ||
                            e.kind == TransportEvent::Pause || e.kind == TransportEvent::PauseUntilReport ||
                            e.kind == TransportEvent::Wait))
            ++n;
    }
    return n;
}

QString FakeHidTransport::lastPath() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastPath;
}

int FakeHidTransport::openPath(const char* path) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lastPath = QString::fromLatin1(path);
    }
    record(TransportEvent::Open, openHandle, openHandle);
    return openHandle;
}

int FakeHidTransport::setNonblocking(int handle, int nonblock) {
    record(TransportEvent::SetNonblocking, handle, nonblock);
    return 0;
}

int FakeHidTransport::readReport(int handle, unsigned char* buf) {
    QByteArray report;
    int length = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_inbound.empty()) {
            report = m_inbound.front().first;
            length = m_inbound.front().second;
            m_inbound.pop_front();
        }
    }
    if (length > 0)
        std::memcpy(buf, report.constData(), std::min<size_t>(64, size_t(report.size())));
    record(TransportEvent::Read, handle, length, report);
    return length;
}

int FakeHidTransport::writeReport(int handle, const unsigned char* buf, const char* path) {
    const QByteArray data(reinterpret_cast<const char*>(buf), 64);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lastPath = QString::fromLatin1(path);
    }
    record(TransportEvent::Write, handle, writeResult, data);
    onWrite(data);
    return writeResult;
}

int FakeHidTransport::close(int handle) {
    record(TransportEvent::Close, handle, 0);
    return 0;
}

int FakeHidTransport::waitForReport(int handle, int timeoutMs) {
    record(TransportEvent::Wait, handle, timeoutMs);
    onWait();
    std::unique_lock<std::mutex> lock(m_mutex);
    const bool ended =
        m_waiter.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_woken || ready(); });
    const bool report = ready();
    m_woken = false;
    if (report)
        m_hint = false;
    return ended && report ? 1 : 0;
}

int FakeHidTransport::wakeWaiter(int handle) {
    record(TransportEvent::Wake, handle, 0);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_woken = true;
    }
    m_waiter.notify_all();
    return 0;
}

int FakeHidTransport::timerInit(highPrecisionTimerStu* timer) {
    timer->magic = 0x54494D45;
    timer->unitMicroseconds = uint32_t(std::max<long long>(1, pause.count() / 100));
    record(TransportEvent::TimerInit, 0, 0);
    return 0;
}

int FakeHidTransport::timerStart(highPrecisionTimerStu) {
    record(TransportEvent::TimerStart, 0, 0);
    return 0;
}

int FakeHidTransport::timerRun(int units, highPrecisionTimerStu) {
    record(TransportEvent::Pause, 0, units);
    std::this_thread::sleep_for(pause * units / 100);
    return 0;
}

int FakeHidTransport::timerRunUntilReport(int handle, int units, highPrecisionTimerStu, int* unitsLeft) {
    record(TransportEvent::PauseUntilReport, handle, units);
    std::unique_lock<std::mutex> lock(m_mutex);
    const bool early = m_waiter.wait_for(lock, pause * units / 100, [this] { return ready(); });
    if (early)
        m_hint = false;
    if (unitsLeft)
        *unitsLeft = early ? units / 2 : 0;
    return early ? 1 : 0;
}

int FakeHidTransport::timerStop(highPrecisionTimerStu) {
    record(TransportEvent::TimerStop, 0, 0);
    return 0;
}
