// The real program started as a user would for the tests of tests/app: a session of its own (home,
// XDG folders, runtime and temporary folders), its log, and how it ends.
#pragma once

#include "ChildProcess.h"
#include "SanitizerOptions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kStartTimeoutMs = 60000;

// One user session: home, XDG folders, runtime folder (0700) and temporary folder.
class Session {
public:
    Session() {
        for (const char* sub : {"home", "config", "data", "runtime", "tmp"}) {
            QDir().mkpath(m_dir.filePath(sub));
        }
        ::chmod(path("runtime").c_str(), 0700);
    }

    std::string path(const char* sub) const { return m_dir.filePath(sub).toStdString(); }
    std::string socketPath() const { return path("runtime") + "/corvyn"; }
    std::string userFile() const { return path("data") + "/corvyn/UserConfig/DravikConfig.ini"; }
    std::string dumpFolder() const { return path("data") + "/corvyn/dump"; }

    std::map<std::string, std::string> env(const std::string& locale = "en_US.UTF-8") const {
        std::map<std::string, std::string> variables{{"HOME", path("home")},
                                                     {"XDG_CONFIG_HOME", path("config")},
                                                     {"XDG_DATA_HOME", path("data")},
                                                     {"XDG_RUNTIME_DIR", path("runtime")},
                                                     {"TMPDIR", path("tmp")},
                                                     {"QT_QPA_PLATFORM", "offscreen"},
                                                     {"LC_ALL", locale},
                                                     {"PATH", "/usr/bin:/bin"}};
        const auto sanitizers = sanitizerOptions();
        variables.insert(sanitizers.begin(), sanitizers.end());
        for (const std::string& name : m_unset)
            variables.erase(name);
        return variables;
    }

    // Leaves the variable out of the environment of every later start.
    void unset(const std::string& name) { m_unset.push_back(name); }

    // The folder every later start runs in; by default the test's own.
    void setWorkingFolder(const std::string& folder) { m_workingFolder = folder; }

    // overrides: variables set or replaced in the session's environment for this run.
    std::unique_ptr<ChildProcess> start(const std::vector<std::string>& args = {},
                                        const std::string& locale = "en_US.UTF-8",
                                        const std::map<std::string, std::string>& overrides = {}) {
        auto child = std::make_unique<ChildProcess>();
        const std::string log = path("tmp") + "/run" + std::to_string(m_runs++) + ".log";
        m_logs[child.get()] = log;
        std::map<std::string, std::string> environment = env(locale);
        for (const auto& [name, value] : overrides) {
            environment[name] = value;
        }
        child->setWorkingFolder(m_workingFolder);
        EXPECT_TRUE(child->start(CORVYN_EXE, args, environment, log));
        return child;
    }

    std::string log(const ChildProcess* child) { return readWholeFile(m_logs[child]); }

    bool waitServing(const ChildProcess* child) {
        return waitUntil([&] { return log(child).find("[Local server] listening") != std::string::npos; },
                         kStartTimeoutMs);
    }

    QString setting(const char* key) const {
        return QSettings(QString::fromStdString(userFile()), QSettings::IniFormat).value(key).toString();
    }

    void writeUserFile(const std::string& content) const {
        QDir().mkpath(QString::fromStdString(path("data") + "/corvyn/UserConfig"));
        std::ofstream(userFile()) << content;
    }

private:
    QTemporaryDir m_dir;
    std::vector<std::string> m_unset;
    std::string m_workingFolder;
    int m_runs = 0;
    std::map<const ChildProcess*, std::string> m_logs;
};

inline void expectCleanExit(ChildProcess& child) {
    const std::optional<int> status = child.waitForExit(kStartTimeoutMs);
    ASSERT_TRUE(status.has_value()) << "did not end";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

inline void stopCleanly(Session& session, ChildProcess& child) {
    child.signal(SIGTERM);
    expectCleanExit(child);
    // The local socket is released with the rest.
    EXPECT_FALSE(fileExists(session.socketPath()));
}

inline std::string programFolder() {
    const std::string exe = CORVYN_EXE;
    return exe.substr(0, exe.rfind('/'));
}

inline int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

inline std::string userName() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr ? entry->pw_name : std::to_string(::getuid());
}

inline bool isPrivateFolderOfOurs(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 0777) == 0700;
}

inline bool isSocket(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

} // namespace
