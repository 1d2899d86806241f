// The single-instance meeting without a private runtime folder: the first copy serves at a name in
// Linux's abstract socket namespace, a later start finds it there and brings its window forward, and
// another user holding names there is passed over, or, holding them all, told at once.
#include "ChildProcess.h"
#include "DAbstractInstanceSocket.h"
#include "DAppllication.h"
#include "DInstanceLock.h"
#include "ProgramRun.h"
#include "ScopedEnv.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/un.h>

namespace {

// Another user holding the first `count` abstract socket names of a session's copies, for as long
// as it lives: a child process of user 65534 (only root can make one).
class ForeignNameHolder {
public:
    ForeignNameHolder(const Session& session, int count) {
        const std::map<std::string, std::string> env = session.env();
        const ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
        const ScopedEnv temporary("TMPDIR", env.at("TMPDIR"));
        const QString key = DInstanceLock::userKey(DAppllication::singleInstanceKey);
        std::vector<QByteArray> names;
        for (int i = 0; i < count; ++i)
            names.push_back(DAbstractInstanceSocket::name(key, i));
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(1);
            for (const QByteArray& name : names) {
                sockaddr_un addr{};
                addr.sun_family = AF_UNIX;
                std::memcpy(addr.sun_path + 1, name.constData(), std::size_t(name.size()));
                const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(name.size()));
                if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), length) != 0 || ::listen(fd, 4) != 0)
                    ::_exit(1);
            }
            if (::write(ready[1], "x", 1) != 1)
                ::_exit(1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        m_holding = m_pid > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~ForeignNameHolder() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    bool holding() const { return m_holding; }

private:
    pid_t m_pid = -1;
    bool m_holding = false;
};

// With no folder the user alone can change, for Qt or as the program's own fallback, the copies
// still meet: at a name in the abstract socket namespace, no file another user could plant. A later
// start brings the first window forward, or, when another user holds every name the first copy
// could have taken, says so at once and ends without the wait for a copy still starting.
TEST(ProgramRun, WithoutAPrivateRuntimeFolderALaterStartStillBringsTheFirstForwardOrSaysWhyAtOnce) {
    const std::string uid = std::to_string(::getuid());
    const auto plantLink = [](const std::string& at, const std::string& aside) {
        return (::mkdir(aside.c_str(), 0700) == 0 || errno == EEXIST) &&
               ::symlink(aside.c_str(), at.c_str()) == 0;
    };
    const struct {
        const char* what;
        bool needsRoot;
        std::function<bool(const std::string& at, const std::string& aside)> plant;
        int namesHeld; // by another user
    } cases[] = {
        {"a link", false, plantLink, 0},
        {"a folder open to everyone", false,
         [](const std::string& at, const std::string&) {
             return ::mkdir(at.c_str(), 0700) == 0 && ::chmod(at.c_str(), 0777) == 0;
         },
         0},
        {"another user's folder", true,
         [](const std::string& at, const std::string&) {
             return ::mkdir(at.c_str(), 0700) == 0 && ::chown(at.c_str(), 65534, 65534) == 0;
         },
         0},
        {"a link, and another user holding the first names", true, plantLink, 3},
        {"a link, and another user holding every name", true, plantLink, DAbstractInstanceSocket::kNames},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases that need root are the table's last: the ones before them have all run.
        if (c.needsRoot && ::geteuid() != 0)
            GTEST_SKIP() << "needs root: " << c.what;
        Session session;
        session.unset("XDG_RUNTIME_DIR");
        const std::string aside = session.path("tmp") + "/aside";
        // Qt's own fallback planted as a link (Qt itself would take a link, and makes a folder of
        // the user's that others may write to private again), and the program's as the case says.
        ASSERT_TRUE(plantLink(session.path("tmp") + "/runtime-" + userName(), aside));
        ASSERT_TRUE(c.plant(session.path("tmp") + "/corvyn-runtime-" + uid, aside));
        std::unique_ptr<ForeignNameHolder> holder;
        if (c.namesHeld > 0) {
            holder = std::make_unique<ForeignNameHolder>(session, c.namesHeld);
            ASSERT_TRUE(holder->holding());
        }
        const bool reachable = c.namesHeld < DAbstractInstanceSocket::kNames;

        auto first = session.start();
        // Serving at an abstract name, or told that every name it could take is another user's.
        const std::string serving = reachable ? "[Local server] listening at the abstract socket name"
                                              : "[Local server] not listening";
        ASSERT_TRUE(waitUntil([&] { return session.log(first.get()).find(serving) != std::string::npos; },
                              kStartTimeoutMs))
            << session.log(first.get());
        EXPECT_FALSE(fileExists(aside + "/corvyn")) << "the socket went through the link";

        const auto started = std::chrono::steady_clock::now();
        auto later = session.start();
        const std::optional<int> status = later->waitForExit(kStartTimeoutMs);
        std::printf("[ figures ] %s: the later start ended after %lld ms\n", c.what,
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               std::chrono::steady_clock::now() - started)
                                               .count()));
        ASSERT_TRUE(status.has_value());
        ASSERT_TRUE(WIFEXITED(*status));
        const std::string said = session.log(later.get());
        if (reachable) {
            EXPECT_EQ(WEXITSTATUS(*status), 1) << said;
            EXPECT_TRUE(waitUntil(
                [&] {
                    return countOf(session.log(first.get()), "[Another start] bringing the window forward") ==
                           1;
                },
                kStartTimeoutMs))
                << session.log(first.get());
        } else {
            EXPECT_EQ(WEXITSTATUS(*status), 2) << said;
            EXPECT_NE(said.find("[Another start] no private runtime folder"), std::string::npos) << said;
            EXPECT_NE(said.find("another user holds every socket name"), std::string::npos) << said;
            EXPECT_EQ(said.find("does not answer"), std::string::npos)
                << "it waited for a copy still starting";
        }
        first->signal(SIGTERM);
        expectCleanExit(*first);
    }
}

} // namespace
