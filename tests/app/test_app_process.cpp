// The real program, started as a user would, each run in its own temporary home and session:
// first run, a later start, a killed or crashed copy, and separate sessions side by side.
#include "ChildProcess.h"
#include "DAppllication.h"
#include "DInstanceLock.h"
#include "FullDisk.h"
#include "ProgramRun.h"
#include "Sanitizer.h"
#include "SanitizerOptions.h"
#include "ScopedEnv.h"
#include "SentenceText.h"
#include "SimKeyboardRig.h"
#include "X11WindowProbe.h"
#include "XvfbServer.h"
#include "dravik_sdk.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <memory>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

TEST(ProgramRun, FirstRunWritesTheSettingsInTheSystemLanguageAndEndsCleanlyOnSigterm) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {{"pt_BR.UTF-8", "9"}, {"zh_TW.UTF-8", "2"}, {"nl_NL.UTF-8", "3"}};
    for (const auto& c : cases) {
        Session session;
        auto first = session.start({}, c.locale);
        ASSERT_TRUE(session.waitServing(first.get())) << c.locale << "\n" << session.log(first.get());
        // The catalogue comes from the folder beside the program in the build tree.
        EXPECT_NE(session.log(first.get())
                      .find(std::string("[Language] ") + c.language + " loaded from " + programFolder() +
                            "/translation"),
                  std::string::npos)
            << session.log(first.get());
        stopCleanly(session, *first);
        EXPECT_EQ(session.setting("Language/selectLanguageIndex"), c.language) << c.locale;
        EXPECT_EQ(session.setting("Theme/selectThemeIndex"), "0");
        EXPECT_EQ(session.setting("ThemeBgImage/BgImageIsUsing"), "false");
        EXPECT_EQ(session.setting("oldVersion/VersionInfo"), "V_2.01.01");
    }
}

TEST(ProgramRun, LaterRunKeepsStoredChoices) {
    const struct {
        const char* language;
        const char* load;
    } cases[] = {{"13", " loaded from "}, {"42", " not loaded"}}; // 42: no catalogue, still written back
    for (const auto& c : cases) {
        Session session;
        session.writeUserFile(std::string("[Language]\nselectLanguageIndex=") + c.language +
                              "\n[Theme]\nselectThemeIndex=4\n[ThemeBgImage]\nBgImageIsUsing=true\n"
                              "[oldVersion]\nVersionInfo=V_1.00.00\n[AutoStart]\nisAutoStart=false\n");
        auto first = session.start({}, "de_CH.UTF-8");
        ASSERT_TRUE(session.waitServing(first.get())) << session.log(first.get());
        EXPECT_NE(session.log(first.get()).find(std::string("[Language] ") + c.language + c.load),
                  std::string::npos);
        stopCleanly(session, *first);
        EXPECT_EQ(session.setting("Language/selectLanguageIndex"), c.language);
        EXPECT_EQ(session.setting("Theme/selectThemeIndex"), "0"); // "Other" is not allowed by this build
        EXPECT_EQ(session.setting("ThemeBgImage/BgImageIsUsing"), "true");
        EXPECT_EQ(session.setting("oldVersion/VersionInfo"), "V_2.01.01");
        EXPECT_EQ(session.setting("AutoStart/isAutoStart"), "false");
    }
}

TEST(ProgramRun, SecondStartExitsWithOneAndTheFirstComesForward) {
    Session session;
    auto first = session.start();
    ASSERT_TRUE(session.waitServing(first.get())) << session.log(first.get());

    int expectedRaises = 0;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--AutoUp"}, std::vector<std::string>{}}) {
        auto second = session.start(args);
        const std::optional<int> status = second->waitForExit(kStartTimeoutMs);
        ASSERT_TRUE(status.has_value());
        ASSERT_TRUE(WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), 1);
        ++expectedRaises;
        EXPECT_TRUE(
            waitUntil([&] { return countOf(session.log(first.get()), "[Another start]") == expectedRaises; },
                      kStartTimeoutMs))
            << session.log(first.get());
        // The later copy never served and never touched the settings the first one owns.
        EXPECT_EQ(session.log(second.get()).find("listening"), std::string::npos);
    }
    stopCleanly(session, *first);
}

TEST(ProgramRun, KilledCopyDoesNotBlockTheNextStart) {
    Session session;
    auto first = session.start();
    ASSERT_TRUE(session.waitServing(first.get()));
    first->signal(SIGKILL);
    ASSERT_TRUE(first->waitForExit(kStartTimeoutMs).has_value());
    // Its socket file and lock file are left behind.
    EXPECT_TRUE(fileExists(session.socketPath()));

    auto next = session.start();
    ASSERT_TRUE(session.waitServing(next.get())) << session.log(next.get());
    // And it really serves: a later start reaches it.
    auto later = session.start();
    const std::optional<int> status = later->waitForExit(kStartTimeoutMs);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    stopCleanly(session, *next);
}

TEST(ProgramRun, SeparateSessionsDoNotBlockEachOther) {
    Session a;
    Session b;
    auto first = a.start();
    auto second = b.start();
    ASSERT_TRUE(a.waitServing(first.get())) << a.log(first.get());
    ASSERT_TRUE(b.waitServing(second.get())) << b.log(second.get());
    stopCleanly(a, *first);
    stopCleanly(b, *second);
}

TEST(ProgramRun, LockHeldByACopyThatNeverAnswersEndsTheLaterStartWithTwo) {
    Session session;
    // This test process plays a copy that holds the lock but has no server.
    const std::map<std::string, std::string> env = session.env();
    const ScopedEnv runtime("XDG_RUNTIME_DIR", env.at("XDG_RUNTIME_DIR"));
    const ScopedEnv temporary("TMPDIR", env.at("TMPDIR"));
    DInstanceLock holder(DInstanceLock::userKey(DAppllication::singleInstanceKey));
    ASSERT_TRUE(holder.acquire());

    auto later = session.start();
    const std::optional<int> status = later->waitForExit(kStartTimeoutMs);
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 2);
    EXPECT_FALSE(fileExists(session.socketPath()));
    EXPECT_FALSE(fileExists(session.userFile()));
}

TEST(ProgramRun, InstalledCopyFindsItsTranslations) {
    Session session;
    const std::string prefix = session.path("tmp") + "/prefix";
    ChildProcess install;
    ASSERT_TRUE(install.start(CORVYN_CMAKE_COMMAND, {"--install", CORVYN_BINARY_DIR, "--prefix", prefix},
                              session.env(), session.path("tmp") + "/install.log"));
    const std::optional<int> installed = install.waitForExit(kStartTimeoutMs);
    ASSERT_TRUE(installed.has_value());
    ASSERT_TRUE(WIFEXITED(*installed) && WEXITSTATUS(*installed) == 0)
        << readWholeFile(session.path("tmp") + "/install.log");
    for (const char* key : {"Zh_SM", "Zh_TR", "English", "Japanese", "Korean", "Russian", "Arabic", "Spanish",
                            "Portugal", "German", "Italian", "Polish", "French", "Ukrainian", "Czech"}) {
        EXPECT_TRUE(fileExists(prefix + "/share/corvyn/translation/" + key + ".qm")) << key;
    }

    ChildProcess run;
    const std::string log = session.path("tmp") + "/installed.log";
    ASSERT_TRUE(run.start(prefix + "/bin/corvyn", {}, session.env("zh_CN.UTF-8"), log));
    ASSERT_TRUE(
        waitUntil([&] { return readWholeFile(log).find("[Local server] listening") != std::string::npos; },
                  kStartTimeoutMs))
        << readWholeFile(log);
    EXPECT_NE(readWholeFile(log).find("[Language] 1 loaded from " + prefix + "/share/corvyn/translation"),
              std::string::npos)
        << readWholeFile(log);
    run.signal(SIGTERM);
    expectCleanExit(run);
}

std::vector<pid_t> noticeProcessesInGroup(pid_t group) {
    std::vector<pid_t> found;
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) {
        return found;
    }
    while (dirent* entry = ::readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0 || ::getpgid(pid) != group) {
            continue;
        }
        std::string cmdline = readWholeFile("/proc/" + std::to_string(pid) + "/cmdline");
        if (cmdline.find("--crash-notice") != std::string::npos) {
            found.push_back(pid);
        }
    }
    ::closedir(proc);
    return found;
}

TEST(ProgramRun, CrashLeavesOneDumpShowsTheNoticeAndTheNextStartWorks) {
    Session session;
    {
        auto first = session.start();
        ASSERT_TRUE(session.waitServing(first.get()));
        first->signalMainThread(SIGSEGV);
        const std::optional<int> status = first->waitForExit(kStartTimeoutMs);
        ASSERT_TRUE(status.has_value());
        ASSERT_TRUE(WIFSIGNALED(*status));
        EXPECT_EQ(WTERMSIG(*status), SIGSEGV);

        const QStringList dumps = QDir(QString::fromStdString(session.dumpFolder())).entryList(QDir::Files);
        ASSERT_EQ(dumps.size(), 1);
        EXPECT_TRUE(QRegularExpression(R"(^\d{4}(_\d{2}){5}\.dmp$)").match(dumps.first()).hasMatch());
        const std::string dump = readWholeFile(session.dumpFolder() + "/" + dumps.first().toStdString());
        EXPECT_NE(dump.find("signal: 11 SIGSEGV"), std::string::npos);
        EXPECT_NE(dump.find("backtrace:\n"), std::string::npos);
        EXPECT_NE(dump.find("(main+"), std::string::npos);
        EXPECT_NE(dump.find("app/corvyn"), std::string::npos);

        // The notice runs as its own process (in the crashed program's group); leaving this scope
        // kills the group, so the box never outlives the test.
        EXPECT_TRUE(
            waitUntil([&] { return !noticeProcessesInGroup(first->pid()).empty(); }, kStartTimeoutMs));
    }
    auto next = session.start();
    ASSERT_TRUE(session.waitServing(next.get())) << session.log(next.get());
    stopCleanly(session, *next);
}

// The program draws nothing with OpenGL: with its window shown on a real X server it must not have
// loaded an OpenGL driver (the software renderer and its LLVM cost half its memory), unless the
// user asked for Qt's GLX integration, which then must hold.
TEST(ProgramRun, TheShownWindowLoadsNoOpenGlDriverUnlessTheUserAskedForOne) {
    XvfbServer server;
    if (!server.start()) {
        GTEST_SKIP() << "no private X server";
    }
    X11WindowProbe probe(server.displayName());
    ASSERT_TRUE(probe.isOpen());
    const auto driverLoaded = [](pid_t pid) {
        const std::string maps = readWholeFile("/proc/" + std::to_string(pid) + "/maps");
        for (const char* part : {"/dri/", "libGLX_mesa", "libLLVM", "libEGL_mesa"}) {
            if (maps.find(part) != std::string::npos) {
                return std::string(part);
            }
        }
        return std::string();
    };
    const struct {
        const char* userChoice; // nullptr: not set
        bool driverExpected;
    } cases[] = {{nullptr, false}, {"xcb_glx", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userChoice ? c.userChoice : "not set");
        Session session;
        std::map<std::string, std::string> overrides{{"QT_QPA_PLATFORM", "xcb"},
                                                     {"DISPLAY", server.displayName().toStdString()}};
        if (c.userChoice) {
            overrides["QT_XCB_GL_INTEGRATION"] = c.userChoice;
            // Mesa's software rasteriser keeps a one-time allocation and is unloaded before the leak
            // check, leaving no frame to suppress it by: the run that asked for it is not checked for
            // leaks.
            if (underSanitizer())
                overrides["ASAN_OPTIONS"] =
                    qEnvironmentVariable("ASAN_OPTIONS").toStdString() + ":detect_leaks=0";
        }
        auto child = session.start({}, "en_US.UTF-8", overrides);
        ASSERT_TRUE(waitUntil([&] { return probe.hasViewableWindow(child->pid()); }, kStartTimeoutMs))
            << session.log(child.get());
        // What loads with the first window has loaded once it is shown and painted, which a busy
        // machine may take a while over; a driver left out stays out for a moment more.
        if (c.driverExpected) {
            EXPECT_TRUE(waitUntil([&] { return !driverLoaded(child->pid()).empty(); }, kStartTimeoutMs))
                << "the user's integration was overruled";
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const std::string driver = driverLoaded(child->pid());
            EXPECT_TRUE(driver.empty()) << driver << " is loaded";
        }
        stopCleanly(session, *child);
    }
}

// A later start is answered by the first copy's GUI thread: proof that it is not stuck. A stuck
// thread never answers; a working one does within a second, given a generous deadline for a
// loaded machine.
void expectAnswering(Session& session, ChildProcess& first, int raisesBefore) {
    auto later = session.start();
    const std::optional<int> status = later->waitForExit(kStartTimeoutMs);
    ASSERT_TRUE(status.has_value()) << "the later start was not answered";
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    EXPECT_TRUE(waitUntil([&] { return countOf(session.log(&first), "[Another start]") > raisesBefore; },
                          kStartTimeoutMs))
        << session.log(&first);
}

int listenWithoutAccepting(const std::string& socketPath) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, socketPath.c_str(), sizeof addr.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(::listen(fd, 0), 0);
    // Fill the queue of pending connections: the next connect would wait for an accept.
    for (int i = 0; i < 8; ++i) {
        const int c = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK, 0);
        if (::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(c);
            break;
        }
    }
    return fd;
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path + ".tmp") << text;
    ::rename((path + ".tmp").c_str(), path.c_str());
}

TEST(ProgramRun, HostileSoftwareKeyboardFolderDoesNotHoldTheWindow) {
    Session session;
    const std::string simDir = session.path("runtime") + "/corvyn-sim";
    QDir().mkpath(QString::fromStdString(simDir));
    ASSERT_EQ(::mkfifo((simDir + "/early.json").c_str(), 0600), 0);

    auto first = session.start();
    ASSERT_TRUE(session.waitServing(first.get())) << session.log(first.get());
    expectAnswering(session, *first, 0);

    // Plugged while the program runs: a FIFO published as a descriptor, and a keyboard of a
    // supported model whose socket never accepts the connection.
    ASSERT_EQ(::mkfifo((simDir + "/late.json").c_str(), 0600), 0);
    const int stuck = listenWithoutAccepting(simDir + "/stuck.sock");
    writeText(simDir + "/stuck.json",
              "{\"vendor_id\": 14940, \"product_id\": 260, \"interface_number\": 1, \"usage_page\": 65280, "
              "\"usage\": 1, \"release_number\": 258, \"serial_number\": \"SN1\", \"manufacturer\": "
              "\"Corvyn\", \"product\": \"Corvyn T41\", \"identity\": \"CHIPX,N01,KB,C7,T41RGB,V1.02\"}");
    // Both are met (and logged) once the device change is handled.
    EXPECT_TRUE(waitUntil(
        [&] {
            const std::string log = session.log(first.get());
            return log.find("descriptor of late skipped") != std::string::npos &&
                   log.find("stuck.sock does not accept connections, skipped") != std::string::npos;
        },
        kStartTimeoutMs))
        << session.log(first.get());
    expectAnswering(session, *first, 1);
    stopCleanly(session, *first);
    ::close(stuck);
}

// Without XDG_RUNTIME_DIR Qt's runtime folder is <tmp>/runtime-<user>; where something that may not
// be the user's lies there, Qt gives no folder at all, and the socket once went to "/corvyn".
TEST(ProgramRun, AForeignRuntimeFolderIsRefusedAndALaterStartIsStillCaught) {
    const struct {
        const char* what;
        bool needsRoot; // only root can give a folder to another user
        std::function<bool(const std::string& at, const std::string& aside)> plant;
    } cases[] = {
        {"a link to a folder", false,
         [](const std::string& at, const std::string& aside) {
             return ::mkdir(aside.c_str(), 0700) == 0 && ::symlink(aside.c_str(), at.c_str()) == 0;
         }},
        {"another user's folder", true,
         [](const std::string& at, const std::string&) {
             return ::mkdir(at.c_str(), 0700) == 0 && ::chown(at.c_str(), 65534, 65534) == 0;
         }},
        {"a file", false,
         [](const std::string& at, const std::string&) {
             std::ofstream(at) << "not a folder";
             return fileExists(at);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0) {
            std::printf("not run without root: %s\n", c.what);
            continue;
        }
        Session session;
        session.unset("XDG_RUNTIME_DIR");
        const std::string planted = session.path("tmp") + "/runtime-" + userName();
        const std::string aside = session.path("tmp") + "/aside";
        ASSERT_TRUE(c.plant(planted, aside));

        auto first = session.start();
        ASSERT_TRUE(session.waitServing(first.get())) << session.log(first.get());
        const std::string own = session.path("tmp") + "/corvyn-runtime-" + std::to_string(::getuid());
        EXPECT_TRUE(isPrivateFolderOfOurs(own));
        EXPECT_TRUE(isSocket(own + "/corvyn")) << session.log(first.get());
        EXPECT_FALSE(fileExists(aside + "/corvyn")) << "the socket went through the link";
        expectAnswering(session, *first, 0);
        first->signal(SIGTERM);
        expectCleanExit(*first);
        EXPECT_FALSE(fileExists(own + "/corvyn"));
    }
}

// A relative XDG folder would name a folder inside wherever the program was started. The whole
// program treats it as unset, Qt too (its platform integration makes the runtime folder while the
// application object is built), and so does a later start: started from an empty folder, the
// program leaves it and the folder above it as they were, uses the default in its place, says the
// refusal once, and a later start given the same finds it.
TEST(ProgramRun, ARelativeBaseFolderIsTreatedAsUnsetAndNothingIsMadeWhereTheProgramStarts) {
    const auto runtimeDefault = [](const Session& session) {
        return session.path("tmp") + "/runtime-" + userName() + "/corvyn";
    };
    const auto dataDefault = [](const Session& session) {
        return session.path("home") + "/.local/share/corvyn/UserConfig/DravikConfig.ini";
    };
    const struct {
        const char* variable;
        const char* value;
        std::function<std::string(const Session&)> inUse; // what the default place holds, if any
    } cases[] = {
        {"XDG_RUNTIME_DIR", "relrun", runtimeDefault},  {"XDG_RUNTIME_DIR", "../up", runtimeDefault},
        {"XDG_RUNTIME_DIR", "rel run", runtimeDefault}, {"XDG_RUNTIME_DIR", "~", runtimeDefault},
        {"XDG_DATA_HOME", "reldata", dataDefault},      {"XDG_DATA_HOME", "../up", dataDefault},
        {"XDG_CONFIG_HOME", "relconfig", nullptr},      {"XDG_CACHE_HOME", "relcache", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        Session session;
        const std::string above = session.path("tmp") + "/above";
        const std::string working = above + "/here";
        ASSERT_EQ(::mkdir(above.c_str(), 0700), 0);
        ASSERT_EQ(::mkdir(working.c_str(), 0700), 0);
        session.setWorkingFolder(working);
        const std::map<std::string, std::string> relative{{c.variable, c.value}};

        auto first = session.start({}, "en_US.UTF-8", relative);
        ASSERT_TRUE(session.waitServing(first.get())) << session.log(first.get());
        if (c.inUse) {
            EXPECT_TRUE(waitUntil([&] { return fileExists(c.inUse(session)); }, kStartTimeoutMs))
                << c.inUse(session) << "\n"
                << session.log(first.get());
        }
        auto later = session.start({}, "en_US.UTF-8", relative);
        const std::optional<int> status = later->waitForExit(kStartTimeoutMs);
        ASSERT_TRUE(status.has_value());
        ASSERT_TRUE(WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), 1) << session.log(later.get());
        first->signal(SIGTERM);
        expectCleanExit(*first);

        const auto entries = [](const std::string& folder) {
            const QStringList names =
                QDir(QString::fromStdString(folder))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
            return names.join(QLatin1Char(' ')).toStdString();
        };
        EXPECT_EQ(entries(working), "") << "made where the program started";
        EXPECT_EQ(entries(above), "here") << "made beside where the program started";
        for (const ChildProcess* run : {first.get(), later.get()})
            EXPECT_EQ(countOf(session.log(run), "refused: not an absolute path"), 1) << session.log(run);
    }
}

// A keyboard whose serial number the program keeps, so its profile folder is known beforehand.
constexpr char kSerial[] = "0123456789abcdef0123456789abcdef";

std::string profileFolder(const Session& session) {
    return session.path("data") + "/corvyn/UserConfig/T41RGB/" + kSerial;
}

TEST(ProgramRun, DeeplyNestedLayerFileAtStartIsKeptAsideAndTheKeyboardRunsOnAFreshOne) {
    Session session;
    SimKeyboardRig rig(session.path("runtime") + "/corvyn-sim");
    const std::string folder = profileFolder(session);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    // Parses, but writing it back (the keyboard's light setting is stored at start-up) once took
    // memory without bound and ended the program at every start.
    std::string nested = "<dravikStore version=\"1\" currentProfile=\"1\"><profile index=\"1\" name=\"P\" "
                         "flag=\"0\"><key keyCode=\"4\" keyName=\"A\" type=\"2\" p1=\"1\" p2=\"1\">";
    for (int i = 0; i < 100000; ++i)
        nested += "<n>";
    for (int i = 0; i < 100000; ++i)
        nested += "</n>";
    nested += "</key></profile></dravikStore>";
    const std::string layer = folder + "/appProfile_Default.xml";
    std::ofstream(layer) << nested;
    ASSERT_TRUE(rig.add("kb", "T41RGB", {"--serial", kSerial}));

    auto program = session.start();
    ASSERT_TRUE(session.waitServing(program.get())) << session.log(program.get());
    // The notice holds the file's name in a direction isolate of its own; the words are what count.
    const auto shown = [&] {
        return SentenceText::plain(QString::fromStdString(session.log(program.get()))).toStdString();
    };
    const std::string told = "[Notice] The profile file appProfile_Default.xml could not be read.";
    ASSERT_TRUE(waitUntil([&] { return countOf(shown(), told) == 1; }, kStartTimeoutMs))
        << session.log(program.get());

    const QStringList aside =
        QDir(QString::fromStdString(folder)).entryList({QStringLiteral("appProfile_Default.xml.bad-*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readWholeFile(folder + "/" + aside.first().toStdString()), nested) << "kept as it was";
    EXPECT_NE(session.log(program.get()).find(aside.first().toStdString()), std::string::npos)
        << "the notice names the kept file";
    EXPECT_TRUE(waitUntil([&] { return readWholeFile(layer).find("name=\"Profile1\"") != std::string::npos; },
                          kStartTimeoutMs))
        << "a fresh layer file";

    // The keyboard works on the fresh file: switching it to a custom light is stored there.
    const int customMode = 10;
    ASSERT_NE(CDravikXML_SelectProFileMouseLightTypeUsingIndex(layer.c_str(), "1", 0), customMode);
    EXPECT_EQ(rig.control("kb", "custom-slot 1").rfind("ok", 0), 0u);
    EXPECT_TRUE(waitUntil(
        [&] { return CDravikXML_SelectProFileMouseLightTypeUsingIndex(layer.c_str(), "1", 0) == customMode; },
        kStartTimeoutMs))
        << "the keyboard's change was not stored";
    expectAnswering(session, *program, 0);
    stopCleanly(session, *program);
    EXPECT_EQ(countOf(shown(), told), 1);
}

// The light engine's reports (report id 1): the synchronisation switch 0x16 (one payload byte, on
// or off), the colour stream 0x0E and the synchronisation frame 0x28.
constexpr char kSyncOn[] = "01160000000101";
constexpr char kSyncOff[] = "01160000000100";

bool isLightEngineReport(const std::string& hex) {
    return hex.rfind("0116", 0) == 0 || hex.rfind("010e", 0) == 0 || hex.rfind("0128", 0) == 0;
}

// The light engine's last word to the keyboard once the end was asked for: whatever it sent after
// the last of its frames and switches-on (those still in flight when the end came vary with the
// moment).
std::vector<std::string> lightGoodbye(const std::vector<std::string>& reports, std::size_t from) {
    std::vector<std::string> goodbye;
    for (std::size_t i = from; i < reports.size(); ++i) {
        const std::string& hex = reports[i];
        if (!isLightEngineReport(hex))
            continue;
        if (hex.rfind(kSyncOff, 0) == 0)
            goodbye.push_back(kSyncOff);
        else
            goodbye.clear();
    }
    return goodbye;
}

// Their first bytes, for a failure's message.
std::string lightReportHeads(const std::vector<std::string>& reports, std::size_t from) {
    std::string heads;
    for (std::size_t i = from; i < reports.size(); ++i)
        if (isLightEngineReport(reports[i]))
            heads += reports[i].substr(0, 14) + " ";
    return heads;
}

// Log-out (SIGHUP, SIGTERM), kill and Ctrl+C end the program as its own Quit does: the same last
// reports to the keyboard as when its window is closed (which takes the Quit's path), exit code 0,
// the local socket removed and every file whole.
TEST(ProgramRun, TerminationSignalsEndTheProgramAsQuitDoes) {
    XvfbServer server;
    if (!server.start()) {
        GTEST_SKIP() << "no private X server";
    }
    X11WindowProbe probe(server.displayName());
    ASSERT_TRUE(probe.isOpen());
    const struct {
        const char* what;
        int signal; // 0: the window is closed
    } cases[] = {{"window closed", 0}, {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Session session;
        SimKeyboardRig rig(session.path("runtime") + "/corvyn-sim", SimKeyboardRig::Trace::On);
        ASSERT_TRUE(rig.add("kb", "T41RGB", {"--serial", kSerial}));
        auto program = session.start(
            {}, "en_US.UTF-8", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", server.displayName().toStdString()}});
        // The keyboard is shown, its light synchronised with the picture, and the window is up.
        ASSERT_TRUE(waitUntil(
            [&] {
                const std::vector<std::string> reports = rig.receivedReports("kb");
                return std::find_if(reports.begin(), reports.end(),
                                    [](const std::string& hex) { return hex.rfind(kSyncOn, 0) == 0; }) !=
                           reports.end() &&
                       probe.hasViewableWindow(program->pid());
            },
            kStartTimeoutMs))
            << session.log(program.get());

        const std::size_t before = rig.receivedReports("kb").size();
        if (c.signal != 0)
            program->signal(c.signal);
        else
            ASSERT_EQ(probe.closeViewableWindows(program->pid()), 1);
        expectCleanExit(*program);
        EXPECT_FALSE(fileExists(session.socketPath()));
        const std::vector<std::string> reports = rig.receivedReports("kb");
        EXPECT_EQ(lightGoodbye(reports, before), std::vector<std::string>{kSyncOff})
            << "the light engine's reports from the end on: " << lightReportHeads(reports, before);

        EXPECT_EQ(session.setting("Language/selectLanguageIndex"), "3");
        EXPECT_EQ(session.setting("CloseToTray/isCloseToTray"), "true");
        for (const std::string& store : {profileFolder(session) + "/appProfile_Default.xml",
                                         profileFolder(session) + "/appProfile_FN.xml",
                                         session.path("data") + "/corvyn/UserConfig/appMacro.xml"})
            EXPECT_EQ(CDravikXML_CheckStoreFile(store.c_str()), 0) << store;
    }
}

// The program's output through a FIFO: a log file of its own would be refused on a full disk too.
// Read often, or the full pipe holds the program.
class PipedOutput {
public:
    explicit PipedOutput(const Session& session) : m_path(session.path("tmp") + "/output.fifo") {
        if (::mkfifo(m_path.c_str(), 0600) == 0)
            m_reader = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK);
    }
    ~PipedOutput() {
        if (m_reader >= 0)
            ::close(m_reader);
    }
    PipedOutput(const PipedOutput&) = delete;
    PipedOutput& operator=(const PipedOutput&) = delete;

    bool ok() const { return m_reader >= 0; }
    const std::string& path() const { return m_path; }
    // All the program wrote so far.
    const std::string& text() {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(m_reader, buffer, sizeof buffer)) > 0)
            m_text.append(buffer, std::size_t(n));
        return m_text;
    }
    int count(const std::string& what) { return countOf(text(), what); }

private:
    std::string m_path;
    int m_reader = -1;
    std::string m_text;
};

void expectEndsCleanly(ChildProcess& program, PipedOutput& output) {
    program.signal(SIGTERM);
    std::optional<int> status;
    // The output is read on meanwhile, so a full pipe never holds the program's end back.
    stepUntil([&] { output.text(); }, [&] { return (status = program.waitForExit(0)).has_value(); },
              kStartTimeoutMs);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << output.text();
}

TEST(ProgramRun, FullDataFolderAtStartIsToldOnceAndTheProgramRunsOn) {
    Session session;
    SimKeyboardRig rig(session.path("runtime") + "/corvyn-sim");
    ASSERT_TRUE(rig.add("kb", "T41RGB", {"--serial", kSerial}));
    PipedOutput output(session);
    ASSERT_TRUE(output.ok());

    // Every file the program writes is refused, as on a full disk: the limit goes with the
    // program, not with this test.
    auto program = std::make_unique<ChildProcess>();
    {
        FullDisk full;
        ASSERT_TRUE(program->start(CORVYN_EXE, {}, session.env(), output.path()));
    }
    const std::string told =
        "[Notice] The profiles of this keyboard could not be saved. Free some disk space "
        "or make the data folder writable, then plug the keyboard in again.";
    // The macro file cannot be made either: told on its own, at start-up.
    const std::string macrosTold =
        "[Notice] The macro file could not be prepared, so macros are unavailable.";
    ASSERT_TRUE(
        waitUntil([&] { return output.count(told) >= 1 && output.count(macrosTold) >= 1; }, kStartTimeoutMs))
        << output.text();

    // The keyboard goes on sending its settings; none of that is told again, nothing ends the
    // program, and it still answers.
    for (const char* change : {"light kb", "light side", "custom-slot 1"})
        EXPECT_EQ(rig.control("kb", change).rfind("ok", 0), 0u) << change;
    waitUntil([&] { return output.text().empty(); }, 2000);
    EXPECT_FALSE(program->waitForExit(0).has_value()) << output.text();
    expectEndsCleanly(*program, output);
    EXPECT_EQ(output.count(told), 1) << output.text();
    EXPECT_EQ(output.count(macrosTold), 1) << output.text();
    EXPECT_EQ(output.count("[Notice] The keyboard's settings could not be saved"), 0) << output.text();
    EXPECT_FALSE(fileExists(profileFolder(session) + "/appProfile_Default.xml"));
}

// The file-size limit of the running program: 0 refuses every write as a full disk does.
void setFileLimit(const ChildProcess& program, rlim_t limit) {
    const rlimit value{limit, RLIM_INFINITY};
    ASSERT_EQ(::prlimit(program.pid(), RLIMIT_FSIZE, &value, nullptr), 0);
}

TEST(ProgramRun, SettingsTheKeyboardSendsOnAFullDiskAreToldOncePerRunOfFailures) {
    Session session;
    SimKeyboardRig rig(session.path("runtime") + "/corvyn-sim");
    ASSERT_TRUE(rig.add("kb", "T41RGB", {"--serial", kSerial}));
    PipedOutput output(session);
    ASSERT_TRUE(output.ok());
    // A full disk answers a write with an error, not with the signal a file-size limit sends.
    auto program = std::make_unique<ChildProcess>();
    {
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_TRUE(program->start(CORVYN_EXE, {}, session.env(), output.path()));
        std::signal(SIGXFSZ, previous);
    }
    const std::string layer = profileFolder(session) + "/appProfile_Default.xml";

    // The keyboard reports a light setting of its own (a mode, 2 unless named, in a grey of level n).
    auto changeOnKeyboard = [&](int n, int mode = 2) {
        char setting[16];
        std::snprintf(setting, sizeof setting, "%02x0303%02x%02x%02x", mode, n, n, n);
        const std::string reply = rig.control("kb", std::string("light kb ") + setting + "000000000000");
        EXPECT_EQ(reply.rfind("ok", 0), 0u) << reply;
    };
    const std::string told = "[Notice] The keyboard's settings could not be saved in its profile. Free some "
                             "disk space or make the data folder writable.";
    const std::string failedStore = "the reported light setting could not be stored";
    auto storedGrey = [&](int mode = 2) {
        colorInfoData light{};
        return CDravikXML_SelectProfileColorDataInfo(layer.c_str(), "1", 0, mode, &light) ? light.topR : -1;
    };

    // Once the keyboard is shown and its profiles are made, what it reports is stored.
    ASSERT_TRUE(stepUntil(
        [&] {
            changeOnKeyboard(50);
            stepUntil([&] { output.text(); }, [&] { return storedGrey() == 50; }, 1000);
        },
        [&] { return storedGrey() == 50; }, kStartTimeoutMs))
        << output.text();

    setFileLimit(*program, 0);
    // One at a time: light settings that arrive faster than they are handled wait only as the latest.
    for (int n = 1; n <= 4; ++n) {
        changeOnKeyboard(n);
        ASSERT_TRUE(waitUntil([&] { return output.count(failedStore) >= n; }, kStartTimeoutMs))
            << output.text();
    }
    EXPECT_EQ(output.count(told), 1) << "a run of failures is one notice";

    // With room again the next setting is stored, which ends the run; the next failure is told. A
    // setting is stored in two writes, the setting and then the mode in use: only once the second
    // is in the file has the setting been stored, so the setting comes in another mode, whose
    // being in use tells that.
    setFileLimit(*program, RLIM_INFINITY);
    changeOnKeyboard(77, 3);
    EXPECT_TRUE(waitUntil(
        [&] {
            return storedGrey(3) == 77 &&
                   CDravikXML_SelectProFileMouseLightTypeUsingIndex(layer.c_str(), "1", 0) == 3;
        },
        kStartTimeoutMs))
        << output.text();
    EXPECT_EQ(output.count(told), 1) << output.text();
    setFileLimit(*program, 0);
    changeOnKeyboard(5, 3);
    EXPECT_TRUE(waitUntil([&] { return output.count(told) == 2; }, kStartTimeoutMs)) << output.text();
    setFileLimit(*program, RLIM_INFINITY);
    EXPECT_EQ(storedGrey(3), 77) << "the failed write left the stored setting whole";
    expectEndsCleanly(*program, output);
}

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Whether the program's GUI thread took a connection to its local socket within timeoutMs: it
// closes each one it handles.
bool windowAnswers(const Session& session, int timeoutMs) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, session.socketPath().c_str(), sizeof addr.sun_path - 1);
    bool answered = false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::write(fd, "x", 1) == 1) {
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
        answered = waitUntil(
            [&] {
                char byte;
                return ::read(fd, &byte, 1) == 0;
            },
            timeoutMs);
    }
    ::close(fd);
    return answered;
}

TEST(ProgramRun, AKeyboardFloodingTheProgramLeavesItsMemoryAndTheWindowAndOtherKeyboardsAlone) {
    Session session;
    const std::string folder = session.path("runtime") + "/corvyn-sim";
    SimKeyboardRig rig(folder);
    SimKeyboardRig traced(folder, SimKeyboardRig::Trace::On);
    ASSERT_TRUE(rig.add("kb", "T41RGB", {"--serial", kSerial}));
    auto program = session.start();
    ASSERT_TRUE(session.waitServing(program.get())) << session.log(program.get());
    const std::string layer = profileFolder(session) + "/appProfile_Default.xml";
    const int customMode = 10;
    // The keyboard is shown once what it reports is stored.
    const auto inMode = [&](int mode) {
        return CDravikXML_SelectProFileMouseLightTypeUsingIndex(layer.c_str(), "1", 0) == mode;
    };
    ASSERT_TRUE(stepUntil(
        [&] {
            rig.control("kb", "custom-slot 1");
            waitUntil([&] { return inMode(customMode); }, 1000);
        },
        [&] { return inMode(customMode); }, kStartTimeoutMs))
        << session.log(program.get());

    // The keyboard ends on a light of its own (mode 5); once that is stored, all before it was handled.
    const auto floodAndSettle = [&](long count) {
        const std::string reply = rig.control("kb", "flood " + std::to_string(count) + " 10000 " +
                                                        SimKeyboardRig::everyKindOfReport());
        ASSERT_EQ(reply.rfind("ok", 0), 0u) << reply;
        ASSERT_TRUE(waitUntil(
            [&] {
                return rig.control("kb", "flood") ==
                       "ok " + std::to_string(count) + " " + std::to_string(count);
            },
            kStartTimeoutMs));
        ASSERT_TRUE(stepUntil(
            [&] {
                rig.control("kb", "light kb 050303808080000000000000");
                waitUntil([&] { return inMode(5); }, 1000);
            },
            [&] { return inMode(5); }, kStartTimeoutMs))
            << "the keyboard's last setting was not applied";
        rig.control("kb", "custom-slot 1"); // the next settle starts from Custom again
        ASSERT_TRUE(waitUntil(
            [&] {
                return CDravikXML_SelectProFileMouseLightTypeUsingIndex(layer.c_str(), "1", 0) == customMode;
            },
            kStartTimeoutMs));
    };
    // A first flood brings the program's caches and the allocator's pools to their working size.
    floodAndSettle(5000);
    const long before = residentKilobytes(program->pid());
    ASSERT_GT(before, 0);

    const long flood = 40000;
    ASSERT_EQ(
        rig.control("kb", "flood " + std::to_string(flood) + " 10000 " + SimKeyboardRig::everyKindOfReport())
            .rfind("ok", 0),
        0u);
    long peak = before;
    const auto sample = [&] { peak = std::max(peak, residentKilobytes(program->pid())); };
    // A keyboard plugged during the flood is served: the program goes through its start-up chain.
    ASSERT_TRUE(traced.add("other", "T41RGB", {"--unplugged"}));
    ASSERT_TRUE(traced.plug("other"));
    EXPECT_TRUE(stepUntil(
        sample,
        [&] {
            return readWholeFile(traced.tracePath("other")).find("\"dir\": \"in\", \"hex\": \"010d") !=
                   std::string::npos;
        },
        kStartTimeoutMs))
        << "the keyboard plugged during the flood was not served";
    EXPECT_TRUE(windowAnswers(session, kStartTimeoutMs)) << "the window did not answer during the flood";
    ASSERT_TRUE(stepUntil(
        sample,
        [&] {
            return rig.control("kb", "flood") == "ok " + std::to_string(flood) + " " + std::to_string(flood);
        },
        kStartTimeoutMs));
    floodAndSettle(1);
    sample();
    const long after = residentKilobytes(program->pid());
    std::printf("flood of %ld reports: resident %ld kB before, %ld kB at most during, %ld kB after\n", flood,
                before, peak, after);
    EXPECT_TRUE(windowAnswers(session, kStartTimeoutMs));
    // Whether anything is dropped at all depends on how fast this machine handles the flood; what is
    // dropped is told no more than once.
    EXPECT_LE(countOf(session.log(program.get()), "sends reports faster than they are handled"), 1)
        << "what the program drops is told once";
    stopCleanly(session, *program);
    // A sanitized program keeps what it frees in quarantine: its resident memory grows by the
    // quarantine's size whatever the program keeps.
    if (underSanitizer())
        GTEST_SKIP() << "the memory bounds: the program runs under a sanitizer, whose quarantine holds "
                        "freed memory";
    EXPECT_LT(peak - before, 10 * 1024) << "kB grown during the flood";
    EXPECT_LT(after - before, 10 * 1024) << "kB grown after the flood";
}

} // namespace
