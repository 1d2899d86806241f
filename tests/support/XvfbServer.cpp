#include "XvfbServer.h"
#include "EndsWithTest.h"

#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

XvfbServer::~XvfbServer() {
    stop();
}

bool XvfbServer::start(const char* screen, const std::vector<std::string>& arguments) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return false;
    }
    const std::string fdText = std::to_string(fds[1]);
    std::vector<const char*> argv = {"Xvfb",    "-displayfd", fdText.c_str(), "-nolisten", "tcp", "-noreset",
                                     "-screen", "0",          screen};
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    const pid_t test = ::getpid();
    m_pid = ::fork();
    if (m_pid == 0) {
        endWithTest(test);
        // A server that aborts (Xvfb 21.1 without XFIXES does as a client leaves) leaves no core
        // file in the test's working folder.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::close(fds[0]);
        const int devnull = ::open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
        }
        ::execvp(argv[0], const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    ::close(fds[1]);
    if (m_pid < 0) {
        ::close(fds[0]);
        return false;
    }
    // Xvfb writes its display number once it accepts connections; with its keymap compiled first,
    // that takes seconds on a busy machine, and several servers may be starting at once.
    std::string number;
    for (;;) {
        pollfd pfd{fds[0], POLLIN, 0};
        if (::poll(&pfd, 1, 60000) <= 0) {
            break;
        }
        char c = 0;
        const ssize_t n = ::read(fds[0], &c, 1);
        if (n <= 0 || c == '\n') {
            break;
        }
        number.push_back(c);
    }
    ::close(fds[0]);
    if (number.empty()) {
        stop();
        return false;
    }
    m_display = QStringLiteral(":") + QString::fromStdString(number);
    return true;
}

bool XvfbServer::startForQt(const char* screen) {
    if (!start(screen)) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        return false;
    }
    qputenv("DISPLAY", m_display.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

void XvfbServer::stop() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }
}
