#pragma once

#include <sys/types.h>

#include <chrono>
#include <thread>

#include <map>
#include <optional>
#include <string>
#include <vector>

// A program started for a test in its own process group, with an explicit environment and its
// output in a file. Whatever is left of the group is killed when the object goes.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool start(const std::string& program, const std::vector<std::string>& args,
               const std::map<std::string, std::string>& env, const std::string& outputFile);
    // The folder the next start runs in; empty (the default): this process's own.
    void setWorkingFolder(const std::string& folder) { m_workingFolder = folder; }

    // The wait status once the process has ended within timeoutMs.
    std::optional<int> waitForExit(int timeoutMs);
    void signal(int sig) const;
    // To the main thread alone. A signal sent to the process goes to whichever thread does not
    // block it at that moment (the main thread blocks them all while it starts a thread), so a
    // crash meant to happen in main would otherwise now and then land in another thread.
    void signalMainThread(int sig) const;
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    std::string m_workingFolder;
    bool m_reaped = false;
    int m_status = 0;
};

// Polls condition every 20 ms until it holds or timeoutMs passes: condition's last answer, never
// asked again once it held (a question that reaps a child, or counts, would answer otherwise).
template <typename Condition> bool waitUntil(Condition condition, int timeoutMs) {
    return stepUntil([] {}, condition, timeoutMs);
}

// The same for a condition that comes only while something is done again and again: step() runs,
// then condition is asked, once each every 20 ms; the question itself changes nothing.
template <typename Step, typename Condition> bool stepUntil(Step step, Condition condition, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        step();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string readWholeFile(const std::string& path);
bool fileExists(const std::string& path);
