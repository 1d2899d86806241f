#include "ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::~ChildProcess() {
    if (m_pid > 0) {
        ::kill(-m_pid, SIGKILL); // the group: also a crash notice the program may have started
        if (!m_reaped) {
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }
}

bool ChildProcess::start(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env, const std::string& outputFile) {
    std::vector<std::string> argvStore{program};
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvStore) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> envStore;
    for (const auto& [key, value] : env) {
        envStore.push_back(key + "=" + value);
    }
    std::vector<char*> envp;
    for (std::string& e : envStore) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (!m_workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, m_workingFolder.c_str());
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    const int rc = posix_spawn(&m_pid, program.c_str(), &actions, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        m_pid = -1;
        return false;
    }
    return true;
}

std::optional<int> ChildProcess::waitForExit(int timeoutMs) {
    if (m_pid <= 0) {
        return std::nullopt;
    }
    if (m_reaped) {
        return m_status;
    }
    int status = 0;
    const bool done = waitUntil(
        [&] {
            const pid_t r = ::waitpid(m_pid, &status, WNOHANG);
            return r == m_pid;
        },
        timeoutMs);
    if (!done) {
        return std::nullopt;
    }
    m_reaped = true;
    m_status = status;
    return status;
}

void ChildProcess::signal(int sig) const {
    if (m_pid > 0 && !m_reaped) {
        ::kill(m_pid, sig);
    }
}

void ChildProcess::signalMainThread(int sig) const {
    if (m_pid > 0 && !m_reaped) {
        // The first thread's id is the process id.
        ::syscall(SYS_tgkill, m_pid, m_pid, sig);
    }
}

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}
