// The single instance per user against another user of the machine. Without a private runtime
// folder the first copy serves at a name in Linux's abstract socket namespace, a later start finds it
// there and brings its window forward, another user holding names there is passed over, or, holding
// them all, told at once, and another user's connection is turned away. The instance lock lies only
// in a folder of the user's own: nothing another user places keeps the program from starting, or
// lets a second copy run beside it.
#include "ChildProcess.h"
#include "DAbstractInstanceSocket.h"
#include "DAppllication.h"
#include "DInstanceLock.h"
#include "ProgramRun.h"
#include "ScopedEnv.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <grp.h>
#include <memory>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// A process of another user (65534; only root can make one) that does `act`, then lives on with
// whatever it holds for as long as this object does. act runs in the child: everything it needs is
// made beforehand, and it allocates nothing.
class AnotherUser {
public:
    explicit AnotherUser(const std::function<bool()>& act) {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        std::fflush(stdout);
        std::fflush(stderr);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0 || !act())
                ::_exit(1);
            if (::write(ready[1], "x", 1) != 1)
                ::_exit(1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        m_done = m_pid > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~AnotherUser() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    AnotherUser(const AnotherUser&) = delete;
    AnotherUser& operator=(const AnotherUser&) = delete;
    // Whether act succeeded (and the process still holds what it made).
    bool done() const { return m_done; }

private:
    pid_t m_pid = -1;
    bool m_done = false;
};

// The instance key and the names of a session's copies, worked out as the program does in it.
struct SessionNames {
    QString key;
    std::vector<std::string> lockFiles; // the places of the lock, in the order the program tries them
    std::string sharedTempLock;         // where a lock in the shared temporary folder would lie
    std::vector<sockaddr_un> addresses; // every abstract name
    std::vector<socklen_t> lengths;
};

SessionNames namesOf(const Session& session, bool privateRuntime) {
    const std::map<std::string, std::string> env = session.env();
    const ScopedEnv runtime("XDG_RUNTIME_DIR", privateRuntime ? env.at("XDG_RUNTIME_DIR").c_str() : nullptr);
    const ScopedEnv temporary("TMPDIR", env.at("TMPDIR"));
    const ScopedEnv data("XDG_DATA_HOME", env.at("XDG_DATA_HOME"));
    SessionNames names;
    names.key = DInstanceLock::userKey(DAppllication::singleInstanceKey);
    for (const QString& path : DInstanceLock::filePaths(names.key))
        names.lockFiles.push_back(QFile::encodeName(path).toStdString());
    names.sharedTempLock = env.at("TMPDIR") + "/" + QFile::encodeName(names.key).toStdString() + ".lock";
    for (int i = 0; i < DAbstractInstanceSocket::kNames; ++i) {
        const QByteArray name = DAbstractInstanceSocket::name(names.key, i);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path + 1, name.constData(), std::size_t(name.size()));
        names.addresses.push_back(addr);
        names.lengths.push_back(socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(name.size())));
    }
    return names;
}

// How another user holds a name: listening (it can be asked who it is), listening with a full
// queue (it never accepts and one connection waits already, so a further one is turned away with
// EAGAIN before it can be asked), or bound and never listened on (every connection is refused).
enum class Hold { Listening, QueueFull, BoundOnly };

// Another user holding the first `count` abstract socket names of a session's copies.
std::unique_ptr<AnotherUser> holdNames(const Session& session, int count, Hold how) {
    const SessionNames names = namesOf(session, false);
    return std::make_unique<AnotherUser>([names, count, how] {
        for (int i = 0; i < count; ++i) {
            const auto* addr = reinterpret_cast<const sockaddr*>(&names.addresses[std::size_t(i)]);
            const socklen_t length = names.lengths[std::size_t(i)];
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::bind(fd, addr, length) != 0)
                return false;
            if (how == Hold::BoundOnly)
                continue;
            if (::listen(fd, how == Hold::QueueFull ? 0 : 4) != 0)
                return false;
            if (how == Hold::Listening)
                continue;
            const int waiting = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            const int turnedAway = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (::connect(waiting, addr, length) != 0 || ::connect(turnedAway, addr, length) == 0 ||
                errno != EAGAIN)
                return false;
            ::close(turnedAway);
        }
        return true;
    });
}

// No folder the user alone can change, for Qt or as the program's own fallback: both planted as
// links, so the copies meet at abstract socket names and the lock lies in the user's data folder.
void refuseRuntimeFolders(Session& session) {
    session.unset("XDG_RUNTIME_DIR");
    const std::string aside = session.path("tmp") + "/aside";
    ASSERT_TRUE(::mkdir(aside.c_str(), 0700) == 0 || errno == EEXIST);
    for (const std::string& at : {session.path("tmp") + "/runtime-" + userName(),
                                  session.path("tmp") + "/corvyn-runtime-" + std::to_string(::getuid())})
        ASSERT_EQ(::symlink(aside.c_str(), at.c_str()), 0) << at;
}

std::string serving(bool reachable) {
    return reachable ? "[Local server] listening at the abstract socket name"
                     : "[Local server] not listening";
}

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
        Hold how = Hold::Listening;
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
        {"a link, and another user holding the first names, queues full", true, plantLink, 3,
         Hold::QueueFull},
        {"a link, and another user holding every name", true, plantLink, DAbstractInstanceSocket::kNames},
        {"a link, and another user holding every name, queues full", true, plantLink,
         DAbstractInstanceSocket::kNames, Hold::QueueFull},
        {"a link, and another user holding every name, never listening", true, plantLink,
         DAbstractInstanceSocket::kNames, Hold::BoundOnly},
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
        std::unique_ptr<AnotherUser> holder;
        if (c.namesHeld > 0) {
            holder = holdNames(session, c.namesHeld, c.how);
            ASSERT_TRUE(holder->done());
        }
        const bool reachable = c.namesHeld < DAbstractInstanceSocket::kNames;

        auto first = session.start();
        // Serving at an abstract name, or told that every name it could take is another user's.
        ASSERT_TRUE(
            waitUntil([&] { return session.log(first.get()).find(serving(reachable)) != std::string::npos; },
                      kStartTimeoutMs))
            << session.log(first.get());
        EXPECT_FALSE(fileExists(aside + "/corvyn")) << "the socket went through the link";
        // Looked up by several parts of the start, the refused folder is news once.
        EXPECT_EQ(countOf(session.log(first.get()), "corvyn-runtime-" + uid + " refused"), 1)
            << session.log(first.get());
        if (!reachable) {
            const std::string told = std::to_string(c.namesHeld) + " of the " +
                                     std::to_string(DAbstractInstanceSocket::kNames) +
                                     " abstract socket names are held by another user";
            EXPECT_NE(session.log(first.get()).find(told), std::string::npos) << session.log(first.get());
        }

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

// The failures the running test has had so far.
int failedParts() {
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int i = 0; i < result->total_part_count(); ++i)
        failed += result->GetTestPartResult(i).failed() ? 1 : 0;
    return failed;
}

// Whether someone holds the lock of the file at `path`; asked without following a link, and let
// go at once.
bool lockHeld(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// Whatever lies where the instance lock may be kept, only a copy of this user's that runs keeps a
// start back, and then the start brings it forward; there is one copy whatever else lies there.
// The lock lies only in a folder of the user's own: another user can place files in the shared
// temporary folder, even under the name a lock there would have and held locked, and hold every
// abstract socket name, and still the second start finds the first copy through the lock and ends
// saying why it cannot bring it forward. A link at the lock's path is never followed: the next
// place is used. A lock file a killed copy of ours left behind is taken over.
TEST(ProgramRun, OnlyARunningCopyOfThisUsersHoldsTheInstanceLock) {
    struct Planted {
        std::unique_ptr<AnotherUser> other;
        std::unique_ptr<AnotherUser> names;
        std::unique_ptr<ChildProcess> copy;
    };
    // Another user's file at `at`, in the shared temporary folder (open to everyone and sticky, as
    // /tmp is), made through the folder opened beforehand (that user cannot reach the test's
    // folders above it), held locked while that user lives when `held`.
    const auto othersFile = [](const std::string& at, bool held) {
        const std::string folder = at.substr(0, at.rfind('/'));
        const std::string name = at.substr(at.rfind('/') + 1);
        const int dir = ::open(folder.c_str(), O_DIRECTORY | O_CLOEXEC);
        EXPECT_EQ(::chmod(folder.c_str(), 01777), 0);
        Planted planted;
        planted.other = std::make_unique<AnotherUser>([dir, name, held] {
            const int fd = ::openat(dir, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            return fd >= 0 && (!held || ::flock(fd, LOCK_EX | LOCK_NB) == 0);
        });
        ::close(dir);
        EXPECT_TRUE(planted.other->done()) << "nothing planted at " << at;
        return planted;
    };
    const auto ourStaleFile = [](Session&, const SessionNames&, const std::string& at) {
        QDir().mkpath(QString::fromStdString(at.substr(0, at.rfind('/'))));
        std::ofstream(at) << "";
        EXPECT_TRUE(fileExists(at));
        return Planted{};
    };
    // A link in the lock's place, to a file of the user's or to nothing.
    const auto link = [](const char* target) {
        return [target](Session& session, const SessionNames&, const std::string& at) {
            const std::string to = session.path("tmp") + "/" + target;
            if (std::string(target) == "target")
                std::ofstream(to) << "the user's own";
            QDir().mkpath(QString::fromStdString(at.substr(0, at.rfind('/'))));
            EXPECT_EQ(::symlink(to.c_str(), at.c_str()), 0) << at;
            return Planted{};
        };
    };
    enum class Outcome {
        Forwards,
        Runs,
        RunsUnreachable
    }; // a later start: brings it forward, or is told why not
    const struct {
        const char* what;
        bool needsRoot;
        bool privateRuntime;
        int plantedAt; // which of the lock's places: 0 the first, ... ; -1 the shared temporary folder
        std::function<Planted(Session&, const SessionNames&, const std::string& at)> plant;
        Outcome outcome;
        int heldAt; // the place whose lock the running copy holds; -1 none
    } cases[] = {
        {"a stale lock file of our own", false, true, 0, ourStaleFile, Outcome::Runs, 0},
        {"a stale lock file of our own, without a private runtime folder", false, false, 0, ourStaleFile,
         Outcome::Runs, 0},
        {"our own running copy", false, true, 0,
         [](Session& session, const SessionNames&, const std::string&) {
             Planted planted;
             planted.copy = session.start();
             EXPECT_TRUE(session.waitServing(planted.copy.get())) << session.log(planted.copy.get());
             return planted;
         },
         Outcome::Forwards, 0},
        {"a link to a file of the user's", false, true, 0, link("target"), Outcome::Runs, 1},
        {"a link to nothing", false, true, 0, link("missing"), Outcome::Runs, 1},
        {"a link to a file of the user's, without a private runtime folder", false, false, 0, link("target"),
         Outcome::Runs, -1},
        // The cases that need root are the table's last: the ones before them have all run.
        {"another user's lock file", true, false, -1,
         [&](Session&, const SessionNames&, const std::string& at) { return othersFile(at, false); },
         Outcome::Runs, 0},
        {"another user's lock file, held locked by them", true, false, -1,
         [&](Session&, const SessionNames&, const std::string& at) { return othersFile(at, true); },
         Outcome::Runs, 0},
        {"another user's lock file, held locked, and every socket name theirs", true, false, -1,
         [&](Session& session, const SessionNames&, const std::string& at) {
             Planted planted = othersFile(at, true);
             planted.names = holdNames(session, DAbstractInstanceSocket::kNames, Hold::Listening);
             EXPECT_TRUE(planted.names->done());
             return planted;
         },
         Outcome::RunsUnreachable, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0)
            GTEST_SKIP() << "needs root to plant as another user: " << c.what;
        Session session;
        if (!c.privateRuntime)
            refuseRuntimeFolders(session);
        const SessionNames names = namesOf(session, c.privateRuntime);
        const std::string plantedAt =
            c.plantedAt < 0 ? names.sharedTempLock : names.lockFiles.at(std::size_t(c.plantedAt));
        const int failedBefore = failedParts();
        const Planted planted = c.plant(session, names, plantedAt);
        // Only this case's planting: a case before it that failed leaves the rest to run.
        if (failedParts() != failedBefore)
            return;

        auto start = session.start();
        if (c.outcome == Outcome::Forwards) {
            const std::optional<int> status = start->waitForExit(kStartTimeoutMs);
            ASSERT_TRUE(status.has_value());
            ASSERT_TRUE(WIFEXITED(*status));
            EXPECT_EQ(WEXITSTATUS(*status), 1) << session.log(start.get());
            EXPECT_TRUE(waitUntil(
                [&] { return countOf(session.log(planted.copy.get()), "bringing the window forward") == 1; },
                kStartTimeoutMs))
                << session.log(planted.copy.get());
            planted.copy->signal(SIGTERM);
            expectCleanExit(*planted.copy);
            continue;
        }
        // Runs: serving (or told it cannot), not taken for a later start; ended early when it took
        // itself for one.
        const bool reachable = c.outcome == Outcome::Runs;
        const std::string serves = reachable ? "[Local server] listening" : "[Local server] not listening";
        const std::string held = "Another copy holds the instance lock";
        ASSERT_TRUE(waitUntil(
            [&] {
                const std::string log = session.log(start.get());
                return log.find(serves) != std::string::npos || log.find(held) != std::string::npos;
            },
            kStartTimeoutMs))
            << session.log(start.get());
        ASSERT_NE(session.log(start.get()).find(serves), std::string::npos) << session.log(start.get());
        for (std::size_t i = 0; i < names.lockFiles.size(); ++i)
            EXPECT_EQ(lockHeld(names.lockFiles[i]), int(i) == c.heldAt) << names.lockFiles[i];
        // Nothing is locked or made through a link.
        const std::string target = session.path("tmp") + "/target";
        EXPECT_FALSE(lockHeld(target)) << "the lock was taken through the link";
        EXPECT_FALSE(fileExists(session.path("tmp") + "/missing")) << "made through the link";

        // And it is the one copy: a later start of ours finds it.
        auto later = session.start();
        const std::optional<int> status = later->waitForExit(kStartTimeoutMs);
        ASSERT_TRUE(status.has_value()) << "a second copy runs";
        ASSERT_TRUE(WIFEXITED(*status));
        const std::string said = session.log(later.get());
        if (reachable) {
            EXPECT_EQ(WEXITSTATUS(*status), 1) << said;
            EXPECT_TRUE(waitUntil(
                [&] { return countOf(session.log(start.get()), "bringing the window forward") == 1; },
                kStartTimeoutMs))
                << session.log(start.get());
        } else {
            EXPECT_EQ(WEXITSTATUS(*status), 2) << said;
            EXPECT_NE(said.find("the running copy cannot be reached: another user holds every socket name"),
                      std::string::npos)
                << said;
        }
        EXPECT_FALSE(start->waitForExit(0).has_value()) << session.log(start.get());
        start->signal(SIGTERM);
        expectCleanExit(*start);
    }
}

// Without a private runtime folder the lock lies in the user's data folder, so two starts with the
// same data folder and different temporary folders are one copy: the later one finds the first at
// the abstract socket name that goes with that lock and brings it forward, rather than finding the
// lock held and no copy to bring forward.
TEST(ProgramRun, StartsThatShareTheLockMeetAtTheSameSocketName) {
    Session session;
    refuseRuntimeFolders(session);
    const std::string otherTemporary = session.path("home") + "/tmp";
    ASSERT_EQ(::mkdir(otherTemporary.c_str(), 0700), 0);
    const std::string aside = otherTemporary + "/aside";
    ASSERT_EQ(::mkdir(aside.c_str(), 0700), 0);
    for (const std::string& at : {otherTemporary + "/runtime-" + userName(),
                                  otherTemporary + "/corvyn-runtime-" + std::to_string(::getuid())})
        ASSERT_EQ(::symlink(aside.c_str(), at.c_str()), 0) << at;

    auto first = session.start();
    ASSERT_TRUE(waitUntil([&] { return session.log(first.get()).find(serving(true)) != std::string::npos; },
                          kStartTimeoutMs))
        << session.log(first.get());
    auto later = session.start({}, "en_US.UTF-8", {{"TMPDIR", otherTemporary}});
    const std::optional<int> status = later->waitForExit(kStartTimeoutMs);
    ASSERT_TRUE(status.has_value()) << "a second copy runs";
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 1) << session.log(later.get());
    EXPECT_TRUE(waitUntil(
        [&] { return countOf(session.log(first.get()), "[Another start] bringing the window forward") == 1; },
        kStartTimeoutMs))
        << session.log(first.get());
    first->signal(SIGTERM);
    expectCleanExit(*first);
}

// The listener at an abstract name is open to every user of the machine: another user's
// connection is turned away, and only this user's start brings the window forward.
TEST(ProgramRun, AConnectionFromAnotherUserNeverBringsTheWindowForward) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    Session session;
    refuseRuntimeFolders(session);
    const SessionNames names = namesOf(session, false);
    auto first = session.start();
    ASSERT_TRUE(waitUntil([&] { return session.log(first.get()).find(serving(true)) != std::string::npos; },
                          kStartTimeoutMs))
        << session.log(first.get());

    // The first name free, so the first copy's.
    const AnotherUser other([&names] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        return ::connect(fd, reinterpret_cast<const sockaddr*>(&names.addresses[0]), names.lengths[0]) == 0 &&
               ::write(fd, "--AutoUp", 8) == 8;
    });
    ASSERT_TRUE(other.done());
    const std::string ignored = "[Another start] a connection from another user ignored";
    const std::string forward = "[Another start] bringing the window forward";
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::string log = session.log(first.get());
            return log.find(ignored) != std::string::npos || log.find(forward) != std::string::npos;
        },
        kStartTimeoutMs))
        << session.log(first.get());
    EXPECT_NE(session.log(first.get()).find(ignored), std::string::npos) << session.log(first.get());
    EXPECT_EQ(countOf(session.log(first.get()), forward), 0) << session.log(first.get());

    // This user's start still does.
    auto later = session.start();
    const std::optional<int> status = later->waitForExit(kStartTimeoutMs);
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 1) << session.log(later.get());
    EXPECT_TRUE(waitUntil([&] { return countOf(session.log(first.get()), forward) >= 1; }, kStartTimeoutMs))
        << session.log(first.get());
    EXPECT_EQ(countOf(session.log(first.get()), forward), 1) << session.log(first.get());
    first->signal(SIGTERM);
    expectCleanExit(*first);
}

} // namespace
