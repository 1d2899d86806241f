#include "SimKeyboardRig.h"
#include "EndsWithTest.h"
#include "TestSandbox.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Generous: the machine may be loaded by other test programs.
constexpr auto kWait = std::chrono::seconds(20);
constexpr int kStepMs = 10;

std::function<void(int)>& idleStep() {
    static std::function<void(int)> idle = [](int ms) { ::usleep(useconds_t(ms) * 1000); };
    return idle;
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

} // namespace

std::vector<std::string> SimKeyboardRig::receivedReports(const std::string& name) const {
    std::vector<std::string> reports;
    std::ifstream trace(tracePath(name));
    const std::string key = "\"dir\": \"in\", \"hex\": \"";
    for (std::string line; std::getline(trace, line);) {
        const std::size_t at = line.find(key);
        if (at != std::string::npos)
            reports.push_back(line.substr(at + key.size(), 128));
    }
    return reports;
}

std::string SimKeyboardRig::everyKindOfReport() {
    const std::string serialHex = "3031323334353637383961626364656630313233343536373839616263646566";
    return "0101000000080000000064 010200000009000102030405a50404 0104000000080000040000000000 "
           "01050000000d01020304050607080910111213 01070000000c020402ff00000000ff000100 "
           "01080000000c02040200ff000000ff000100 010901 010900 "
           "010a00000014000102030405060708090a0b0c0e0f1064a50404 010b 010d000000002c2c2c2c54343100 "
           "010e000000160000000000000000000000200000000000000000000000 0114 011402000001000000012c0258 "
           "011500000020" +
           serialHex + " 0118 0119 01200000000000000004 01330000";
}

void SimKeyboardRig::setIdle(std::function<void(int ms)> idle) {
    idleStep() = std::move(idle);
}

SimKeyboardRig::SimKeyboardRig(std::string folder, Trace trace) : m_trace(trace) {
    if (folder.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/corvyn-simkbd-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            std::perror("software keyboard folder");
            return;
        }
        m_folder = pattern;
        m_ownFolder = true;
    } else {
        ::mkdir(folder.c_str(), 0700);
        m_folder = folder;
    }
}

SimKeyboardRig::~SimKeyboardRig() {
    while (!m_processes.empty())
        stop(m_processes.begin()->first);
    if (m_ownFolder)
        TestSandbox::removeTree(m_folder);
}

bool SimKeyboardRig::waitFor(const std::function<bool()>& done, pid_t process, bool* ended) {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (!done()) {
        if (process > 0 && ::waitpid(process, nullptr, WNOHANG) == process) {
            *ended = true; // it ended before it came up
            return done();
        }
        if (std::chrono::steady_clock::now() > deadline)
            return done();
        idleStep()(kStepMs);
    }
    return true;
}

bool SimKeyboardRig::add(const std::string& name, const std::string& model,
                         const std::vector<std::string>& args) {
    if (!ok() || m_processes.count(name))
        return false;
    std::vector<std::string> all = {CORVYN_SIMKBD_PATH, "--dir", m_folder, "--name", name, "--model", model};
    if (m_trace == Trace::On)
        all.insert(all.end(), {"--trace", tracePath(name)});
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t test = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        endWithTest(test);
        // Nothing of the test program's (its X connection, its pipes) goes along.
        for (int fd = 3; fd < 1024; ++fd)
            ::close(fd);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (pid < 0)
        return false;
    bool unplugged = false;
    for (const std::string& a : args)
        unplugged = unplugged || a == "--unplugged";
    const std::string sign = m_folder + "/" + name + (unplugged ? ".ctl" : ".json");
    bool ended = false;
    if (!waitFor([&] { return exists(sign); }, pid, &ended)) {
        if (!ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        return false;
    }
    m_processes[name] = pid;
    return true;
}

bool SimKeyboardRig::plugged(const std::string& name) const {
    return exists(m_folder + "/" + name + ".json");
}

bool SimKeyboardRig::plug(const std::string& name) {
    return control(name, "plug").rfind("ok", 0) == 0 && waitFor([&] { return plugged(name); });
}

bool SimKeyboardRig::unplug(const std::string& name) {
    return control(name, "unplug").rfind("ok", 0) == 0 && waitFor([&] { return !plugged(name); });
}

bool SimKeyboardRig::stop(const std::string& name) {
    const auto it = m_processes.find(name);
    if (it == m_processes.end())
        return false;
    const pid_t pid = it->second;
    m_processes.erase(it);
    ::kill(pid, SIGTERM);
    int status = 0;
    bool ended = false;
    waitFor([&] {
        ended = ended || ::waitpid(pid, &status, WNOHANG) == pid;
        return ended;
    });
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return false;
    }
    return WIFEXITED(status);
}

std::string SimKeyboardRig::control(const std::string& name, const std::string& command) {
    const std::string path = m_folder + "/" + name + ".ctl";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return "error: socket";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return "error: connect";
    }
    const std::string line = command + '\n';
    if (::send(fd, line.data(), line.size(), MSG_NOSIGNAL) != ssize_t(line.size())) {
        ::close(fd);
        return "error: write";
    }
    std::string reply;
    char c = 0;
    pollfd readable{fd, POLLIN, 0};
    const int waitMs = int(std::chrono::milliseconds(kWait).count());
    while (::poll(&readable, 1, waitMs) > 0 && ::read(fd, &c, 1) == 1 && c != '\n')
        reply.push_back(c);
    ::close(fd);
    return reply;
}
