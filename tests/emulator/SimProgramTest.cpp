// The corvyn-simkbd program over its real sockets: plug-in descriptor, one host connection,
// the control socket, the trace file and the state file.
#include "HexText.h"
#include "ModelTable.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using simkbd::Report;

namespace {

constexpr int kWaitMs = 10000; // generous: CI machines are slow and busy

bool waitFor(const std::function<bool()>& condition, int timeoutMs = kWaitMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

class TempDir {
public:
    TempDir() {
        std::string t = (fs::temp_directory_path() / "simkbd-prog-XXXXXX").string();
        path_ = ::mkdtemp(t.data()) ? t : "";
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string path_;
};

// One corvyn-simkbd process in the folder `dir` (given through CORVYN_SIM_DIR).
class SimProcess {
public:
    bool start(const std::string& dir, std::vector<std::string> args) {
        args.insert(args.begin(), CORVYN_SIMKBD_PATH);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setenv("CORVYN_SIM_DIR", dir.c_str(), 1);
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return pid_ > 0;
    }
    // SIGTERM, then the exit status (-1 when it did not end in time).
    int stop(int sig = SIGTERM) {
        if (pid_ <= 0)
            return -1;
        ::kill(pid_, sig);
        return wait();
    }
    int wait() {
        int status = 0;
        const bool ended = waitFor([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; });
        if (!ended) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
            return -1;
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    void signal(int sig) {
        if (pid_ > 0)
            ::kill(pid_, sig);
    }
    ~SimProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

private:
    pid_t pid_ = -1;
};

int connectTo(const std::string& path, int type) {
    const int fd = ::socket(AF_UNIX, type | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A host's connection to the keyboard: 64-byte messages.
class Host {
public:
    explicit Host(const std::string& sock) : fd_(connectTo(sock, SOCK_SEQPACKET)) {}
    ~Host() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    bool send(const std::string& hex) {
        const auto r = simkbd::reportFromHex(hex);
        return r && ::send(fd_, r->data(), 64, MSG_NOSIGNAL) == 64;
    }
    // The next report; nullopt on time-out; `closed` set when the keyboard closed the connection.
    std::optional<Report> receive(bool* closed = nullptr, int timeoutMs = kWaitMs) {
        if (closed)
            *closed = false;
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return std::nullopt;
        Report r{};
        const ssize_t n = ::recv(fd_, r.data(), r.size(), 0);
        if (n <= 0) {
            if (closed)
                *closed = true;
            return std::nullopt;
        }
        EXPECT_EQ(n, 64);
        return r;
    }
    bool closedByKeyboard() {
        bool closed = false;
        receive(&closed);
        return closed;
    }

private:
    int fd_;
};

// The control socket: one command a line, one reply a line.
std::string control(const std::string& ctl, const std::string& command) {
    const int fd = connectTo(ctl, SOCK_STREAM);
    if (fd < 0)
        return "no control socket";
    const std::string line = command + "\n";
    ::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
    std::string reply;
    char c;
    pollfd p{fd, POLLIN, 0};
    while (::poll(&p, 1, kWaitMs) > 0 && ::recv(fd, &c, 1, 0) == 1 && c != '\n')
        reply.push_back(c);
    ::close(fd);
    return reply;
}

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

Json readJson(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return Json(cJSON_Parse(s.str().c_str()), cJSON_Delete);
}

struct Paths {
    std::string dir, name;
    std::string sock() const { return dir + "/" + name + ".sock"; }
    std::string json() const { return dir + "/" + name + ".json"; }
    std::string ctl() const { return dir + "/" + name + ".ctl"; }
};

TEST(SimProgram, PlugExchangeUnplugAndTrace) {
    TempDir tmp;
    const Paths p{tmp.path_ + "/sim", "kb1"};
    const std::string trace = tmp.path_ + "/trace.jsonl";
    SimProcess proc;
    ASSERT_TRUE(proc.start(p.dir, {"--name", p.name, "--model", "VD49RGB", "--trace", trace}));
    ASSERT_TRUE(waitFor([&] { return fs::exists(p.json()); }));
    // The descriptor is complete when it appears, and the socket already listens.
    ASSERT_TRUE(fs::exists(p.sock()));
    Json desc = readJson(p.json());
    ASSERT_TRUE(desc);
    const dravik::SupportedModel* m = dravik::ModelTable::builtin().find("VD49RGB");
    ASSERT_TRUE(m);
    EXPECT_EQ(cJSON_GetObjectItem(desc.get(), "vendor_id")->valueint, m->wired.vid);
    EXPECT_EQ(cJSON_GetObjectItem(desc.get(), "product_id")->valueint, m->wired.pid);
    EXPECT_EQ(cJSON_GetObjectItem(desc.get(), "interface_number")->valueint, m->interfaceNumber);
    EXPECT_EQ(cJSON_GetObjectItem(desc.get(), "usage_page")->valueint, m->usagePage);
    for (const char* key : {"usage", "release_number"})
        EXPECT_TRUE(cJSON_IsNumber(cJSON_GetObjectItem(desc.get(), key))) << key;
    for (const char* key : {"manufacturer", "product"})
        EXPECT_TRUE(cJSON_IsString(cJSON_GetObjectItem(desc.get(), key))) << key;
    const std::string serial = cJSON_GetObjectItem(desc.get(), "serial_number")->valuestring;
    EXPECT_EQ(serial.size(), 32u);
    std::string identity = cJSON_GetObjectItem(desc.get(), "identity")->valuestring;
    std::vector<std::string> fields;
    std::istringstream in(identity);
    for (std::string f; std::getline(in, f, ',');)
        fields.push_back(f);
    ASSERT_GE(fields.size(), 6u);
    EXPECT_EQ(fields[4], "VD49RGB");

    {
        Host host(p.sock());
        ASSERT_TRUE(host.ok());
        ASSERT_TRUE(host.send("0014"));
        auto sn = host.receive();
        ASSERT_TRUE(sn);
        EXPECT_EQ((*sn)[1], 0x15);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(sn->data() + 6), 32), serial);

        // One host at a time: a second connection is turned away.
        Host second(p.sock());
        EXPECT_TRUE(!second.ok() || second.closedByKeyboard());

        // An unsolicited report asked for on the control socket reaches the host.
        EXPECT_EQ(control(p.ctl(), "pc-action 0x3a 1"), "ok");
        auto action = host.receive();
        ASSERT_TRUE(action);
        EXPECT_EQ(simkbd::toHex(*action).substr(0, 22), "0120000000000000003a01");

        // Unplugging closes the open connection and removes descriptor and socket.
        EXPECT_EQ(control(p.ctl(), "unplug"), "ok");
        EXPECT_TRUE(host.closedByKeyboard());
        EXPECT_FALSE(fs::exists(p.json()));
        EXPECT_FALSE(fs::exists(p.sock()));
    }

    EXPECT_EQ(control(p.ctl(), "plug"), "ok");
    ASSERT_TRUE(fs::exists(p.json()));
    {
        Host host(p.sock());
        ASSERT_TRUE(host.ok());
        ASSERT_TRUE(host.send("000000000001"));
        auto status = host.receive();
        ASSERT_TRUE(status);
        EXPECT_EQ((*status)[1], 0x01);
        EXPECT_NE((*status)[5], 0);
    }

    EXPECT_EQ(proc.stop(), 0);
    EXPECT_FALSE(fs::exists(p.json()));
    EXPECT_FALSE(fs::exists(p.sock()));
    EXPECT_FALSE(fs::exists(p.ctl()));

    // The trace: every report in and out, in order, one JSON object a line.
    std::ifstream lines(trace);
    std::vector<std::pair<std::string, std::string>> seen;
    double lastT = -1;
    for (std::string line; std::getline(lines, line);) {
        Json o(cJSON_Parse(line.c_str()), cJSON_Delete);
        ASSERT_TRUE(o) << line;
        const cJSON* t = cJSON_GetObjectItem(o.get(), "t");
        const cJSON* dir = cJSON_GetObjectItem(o.get(), "dir");
        const cJSON* hex = cJSON_GetObjectItem(o.get(), "hex");
        ASSERT_TRUE(cJSON_IsNumber(t) && cJSON_IsString(dir) && cJSON_IsString(hex)) << line;
        EXPECT_GE(t->valuedouble, lastT);
        lastT = t->valuedouble;
        EXPECT_EQ(std::string(hex->valuestring).size(), 128u);
        seen.emplace_back(dir->valuestring, std::string(hex->valuestring).substr(0, 4));
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"in", "0014"}, {"out", "0115"}, {"out", "0120"}, {"in", "0000"}, {"out", "0101"}};
    EXPECT_EQ(seen, expected);
}

TEST(SimProgram, VanishMidTransferAndDelayedAnswer) {
    TempDir tmp;
    const Paths p{tmp.path_, "PL215BTRGB"};
    SimProcess proc;
    // No --name: the model code names the keyboard.
    ASSERT_TRUE(proc.start(p.dir, {"--model", "PL215BTRGB", "--control", "fault vanish 0x18 2", "--control",
                                   "fault delay 0x14 1 300"}));
    ASSERT_TRUE(waitFor([&] { return fs::exists(p.json()); }));
    Host host(p.sock());
    ASSERT_TRUE(host.ok());

    const auto sent = std::chrono::steady_clock::now();
    ASSERT_TRUE(host.send("0014"));
    auto sn = host.receive();
    ASSERT_TRUE(sn);
    EXPECT_EQ((*sn)[1], 0x15);
    EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(250));

    ASSERT_TRUE(host.send("01180000003a"));
    auto ack = host.receive();
    ASSERT_TRUE(ack);
    EXPECT_EQ(simkbd::toHex(*ack).substr(0, 10), "0119000000");
    ASSERT_TRUE(host.send("01180001003a"));
    EXPECT_TRUE(host.closedByKeyboard());
    // The descriptor goes first, the socket after the connection closed.
    EXPECT_FALSE(fs::exists(p.json()));
    EXPECT_TRUE(waitFor([&] { return !fs::exists(p.sock()); }));
    // Still running and steerable: it can be plugged again.
    EXPECT_EQ(control(p.ctl(), "plug"), "ok");
    EXPECT_TRUE(fs::exists(p.json()));
    EXPECT_EQ(proc.stop(SIGINT), 0);
    EXPECT_FALSE(fs::exists(p.json()));
}

TEST(SimProgram, ReceiverStatePersistsAcrossRuns) {
    TempDir tmp;
    const Paths p{tmp.path_, "rx"};
    const std::string state = tmp.path_ + "/state.json";
    const std::string sn = "00112233445566778899aabbccddeeff";
    const std::string snHex = simkbd::toHex(reinterpret_cast<const uint8_t*>(sn.data()), sn.size());
    const std::vector<std::string> args = {"--name",     "rx",      "--model", "Q28MVBTRGB",
                                           "--receiver", "--state", state};
    {
        SimProcess proc;
        ASSERT_TRUE(proc.start(p.dir, args));
        ASSERT_TRUE(waitFor([&] { return fs::exists(p.json()); }));
        Json desc = readJson(p.json());
        ASSERT_TRUE(desc);
        EXPECT_EQ(cJSON_GetObjectItem(desc.get(), "product_id")->valueint,
                  dravik::ModelTable::builtin().find("Q28MVBTRGB")->receiver->pid);
        Host host(p.sock());
        ASSERT_TRUE(host.ok());
        ASSERT_TRUE(host.send("011500000020" + snHex));
        ASSERT_TRUE(host.send("000000000001"));
        auto status = host.receive();
        ASSERT_TRUE(status);
        EXPECT_EQ((*status)[11], 1);
        EXPECT_EQ((*status)[12], 0);
        // Saved once the host is quiet, not only at the end.
        EXPECT_TRUE(waitFor([&] {
            Json j = readJson(state);
            const cJSON* s = j ? cJSON_GetObjectItem(j.get(), "serial") : nullptr;
            return cJSON_IsString(s) && std::string(s->valuestring) == sn;
        }));
        EXPECT_EQ(control(p.ctl(), "receiver-keyboard off"), "ok");
        ASSERT_TRUE(host.send("000000000001"));
        status = host.receive();
        ASSERT_TRUE(status);
        EXPECT_EQ((*status)[12], 1);
        EXPECT_EQ(proc.stop(), 0);
    }
    Json saved = readJson(state);
    ASSERT_TRUE(saved);
    EXPECT_EQ(std::string(cJSON_GetObjectItem(saved.get(), "serial")->valuestring), sn);

    SimProcess proc;
    ASSERT_TRUE(proc.start(p.dir, args));
    ASSERT_TRUE(waitFor([&] { return fs::exists(p.json()); }));
    Host host(p.sock());
    ASSERT_TRUE(host.ok());
    ASSERT_TRUE(host.send("0014"));
    auto answer = host.receive();
    ASSERT_TRUE(answer);
    EXPECT_EQ(simkbd::toHex(*answer).substr(12, 64), snHex);
    EXPECT_EQ(proc.stop(), 0);
}

TEST(SimProgram, SecondKeyboardOfTheSameNameIsRefused) {
    TempDir tmp;
    const Paths p{tmp.path_, "dup"};
    SimProcess first;
    ASSERT_TRUE(first.start(p.dir, {"--name", "dup", "--model", "T637RGB"}));
    ASSERT_TRUE(waitFor([&] { return fs::exists(p.json()); }));
    SimProcess second;
    ASSERT_TRUE(second.start(p.dir, {"--name", "dup", "--model", "T637RGB"}));
    EXPECT_EQ(second.wait(), 1);
    // The first one is untouched.
    EXPECT_TRUE(fs::exists(p.json()));
    EXPECT_EQ(control(p.ctl(), "status"), "ok");
    EXPECT_EQ(first.stop(), 0);
}

TEST(SimProgram, ControlLinesSentBeforeTheClientHangsUpStillRun) {
    TempDir tmp;
    const Paths p{tmp.path_, "quick"};
    SimProcess proc;
    ASSERT_TRUE(proc.start(p.dir, {"--name", "quick", "--model", "T41RGB"}));
    ASSERT_TRUE(waitFor([&] { return fs::exists(p.json()); }));
    // The program is held while the client writes and hangs up, so it finds the line and the
    // end of the connection together, as it does with any fire-and-forget client.
    proc.signal(SIGSTOP);
    const int fd = connectTo(p.ctl(), SOCK_STREAM);
    ASSERT_GE(fd, 0);
    const std::string line = "unplug\n";
    EXPECT_EQ(::send(fd, line.data(), line.size(), MSG_NOSIGNAL), static_cast<ssize_t>(line.size()));
    ::close(fd);
    proc.signal(SIGCONT);
    EXPECT_TRUE(waitFor([&] { return !fs::exists(p.json()) && !fs::exists(p.sock()); }));
    EXPECT_EQ(control(p.ctl(), "plug"), "ok");
    EXPECT_TRUE(fs::exists(p.json()));
    EXPECT_EQ(proc.stop(), 0);
}

TEST(SimProgram, NamesTheHostCannotListAreRefused) {
    for (const std::string& name : {std::string("my kb"), std::string(".hidden"), std::string(65, 'k'),
                                    std::string("tab\there"), std::string("caf\xc3\xa9")}) {
        SCOPED_TRACE(name);
        TempDir tmp;
        SimProcess proc;
        ASSERT_TRUE(proc.start(tmp.path_, {"--name", name, "--model", "T41RGB"}));
        EXPECT_EQ(proc.wait(), 2);
        EXPECT_TRUE(fs::is_empty(tmp.path_)) << "nothing is plugged under a name the host skips";
    }
}

TEST(SimProgram, PlugsOnlyIntoAFolderOfTheUsersOwnThatNobodyElseMayWriteTo) {
    // A missing folder is made private, its missing parents too.
    {
        TempDir tmp;
        const Paths p{tmp.path_ + "/runtime/sim", "kb"};
        SimProcess proc;
        ASSERT_TRUE(proc.start(p.dir, {"--name", "kb", "--model", "T41RGB"}));
        ASSERT_TRUE(waitFor([&] { return fs::exists(p.json()); }));
        for (const std::string& made : {tmp.path_ + "/runtime", p.dir}) {
            struct stat st {};
            ASSERT_EQ(::stat(made.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
        }
        EXPECT_EQ(proc.stop(), 0);
    }
    // A folder the host would refuse is not plugged into: the keyboard says why and ends.
    struct Case {
        const char* what;
        uid_t owner; // 0: the user's own
        mode_t mode;
    } cases[] = {
        {"open to everyone", 0, 0777},
        {"another user's", 65534, 0700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.owner != 0 && getuid() != 0) {
            std::printf("[ SKIPPED  ] %s: needs root to give the folder away\n", c.what);
            continue;
        }
        TempDir tmp;
        ASSERT_EQ(::chmod(tmp.path_.c_str(), c.mode), 0);
        if (c.owner != 0) {
            ASSERT_EQ(::chown(tmp.path_.c_str(), c.owner, c.owner), 0);
        }
        SimProcess proc;
        ASSERT_TRUE(proc.start(tmp.path_, {"--name", "kb", "--model", "T41RGB"}));
        EXPECT_EQ(proc.wait(), 1);
        EXPECT_TRUE(fs::is_empty(tmp.path_));
    }
}

} // namespace
