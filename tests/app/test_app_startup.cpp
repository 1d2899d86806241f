// The application object in this process: the main window it builds, hidden at once for an
// auto start ("AutoUp" on the command line with auto start on and a tray to come back from),
// brought forward again (un-minimised, shown) when a later start connects to its local server, and
// closed by the window's Quit on a termination signal; the folder of its local server; and the box
// the crash notice shows, in the language in use.
#include "DAppllication.h"
#include "DBaseFolders.h"
#include "DCrashNotice.h"
#include "DMainWidget.h"
#include "DRuntimeFolder.h"
#include "QtLinguist.h"
#include "ScopedEnv.h"
#include "TestMain.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

QString sandboxPath(const char* name) {
    return QFile::decodeName(testmain::sandboxRoot().c_str()) + QLatin1Char('/') + QLatin1String(name);
}

QString userFile() {
    return sandboxPath("data/corvyn/UserConfig/DravikConfig.ini");
}

// The program's software keyboards in the sandbox, and an exit that leaves the test running.
const testmain::BeforeApp prepared([] {
    const QString sim = sandboxPath("sim");
    QDir().mkpath(sim);
    QFile::setPermissions(sim, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("CORVYN_SIM_DIR", QFile::encodeName(sim));
    DMainWidget::setProcessExit([](int) {});
});

// One first copy of the program, started with `args` after the program name.
class FirstCopy {
public:
    explicit FirstCopy(const std::vector<std::string>& args) : m_storage(args) {
        m_storage.insert(m_storage.begin(), "corvyn");
        for (std::string& s : m_storage) {
            m_argv.push_back(s.data());
        }
        m_argv.push_back(nullptr);
        m_argc = int(m_storage.size());
        QCoreApplication::setApplicationName(QStringLiteral("corvyn"));
        m_app = std::make_unique<DAppllication>(QStringLiteral("test-startup"), m_argc, m_argv.data(), false);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    QWidget* window() const { return m_app->raiseTarget(); }

private:
    std::vector<std::string> m_storage;
    std::vector<char*> m_argv;
    int m_argc = 0;
    std::unique_ptr<DAppllication> m_app;
};

void writeAutoStart(const char* value) {
    QFile::remove(userFile());
    if (value != nullptr) {
        QDir().mkpath(QFileInfo(userFile()).absolutePath());
        QSettings(userFile(), QSettings::IniFormat)
            .setValue("AutoStart/isAutoStart", QString::fromLatin1(value));
    }
}

TEST(Startup, AutoUpHidesTheWindowOnlyWithAutoStartOnAndATray) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* autoStart; // null: first run, the window writes true
        bool tray;
        bool hidden;
    } cases[] = {
        {"first run, auto start", {"--AutoUp"}, nullptr, true, true},
        {"stored on", {"--AutoUp"}, "true", true, true},
        {"stored as 1", {"--AutoUp"}, "1", true, true},
        {"switch in lower case", {"--autoup"}, "true", true, false},
        {"auto start off", {"--AutoUp"}, "false", true, false},
        {"no switch", {}, "true", true, false},
        {"other argument last", {"--AutoUp", "x"}, "true", true, true},
        // Hidden without a tray icon nothing could bring the window back: it stays.
        {"no tray", {"--AutoUp"}, "true", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAutoStart(c.autoStart);
        DMainWidget::setTrayProbe([tray = c.tray] { return tray; });
        FirstCopy copy(c.args);
        ASSERT_NE(copy.window(), nullptr);
        EXPECT_EQ(copy.window()->isHidden(), c.hidden);
        EXPECT_EQ(static_cast<DMainWidget*>(copy.window())->trayIcon() != nullptr, c.tray);
    }
}

TEST(Startup, ALaterStartBringsTheWindowBackFromTheTrayAndFromMinimised) {
    writeAutoStart("true");
    DMainWidget::setTrayProbe([] { return true; });
    FirstCopy copy({"--AutoUp"});
    QWidget* window = copy.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isHidden());

    const struct {
        const char* name;
        QByteArray sent; // what the later start writes: its last argument, or nothing
        bool minimise;
    } starts[] = {
        {"from the tray, with an argument", "--AutoUp", false},
        {"minimised, without arguments", "", true},
    };
    for (const auto& s : starts) {
        SCOPED_TRACE(s.name);
        if (s.minimise) {
            window->showMinimized();
            ASSERT_TRUE(window->windowState() & Qt::WindowMinimized);
        }
        QLocalSocket later;
        later.connectToServer(DAppllication::localServerPath());
        ASSERT_TRUE(later.waitForConnected(10000)) << later.errorString().toStdString();
        later.write(s.sent);
        later.flush();
        EXPECT_TRUE(
            waitUntil([&] { return window->isVisible() && !(window->windowState() & Qt::WindowMinimized); }));
        later.disconnectFromServer();
    }
}

// Log-out, kill and Ctrl+C take the window's Quit: its close (light engine stopped, tray icon
// hidden), then the end of the process with 0; not merely the end of the event loop.
TEST(Startup, TerminationSignalsEndTheProgramThroughTheWindowsQuit) {
    writeAutoStart("false");
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QList<int> exits;
        DMainWidget::setProcessExit([&exits](int code) { exits << code; });
        FirstCopy copy({});
        QWidget* window = copy.window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        ASSERT_EQ(::raise(signal), 0);
        EXPECT_TRUE(waitUntil([&] { return !exits.isEmpty(); })) << "the signal did not end the program";
        EXPECT_EQ(exits, QList<int>{0});
        EXPECT_TRUE(window->isHidden()) << "the window was not closed";
        DMainWidget::setProcessExit([](int) {});
    }
}

// The single-instance socket's folder: the user's runtime folder when only the user can change
// it, else a private folder of the program's own in the temporary folder, made as needed.
TEST(RuntimeFolder, OnlyAFolderOfTheUsersOwnIsUsed) {
    const ScopedEnv runtime("XDG_RUNTIME_DIR");
    const QString root = sandboxPath("runtime-cases");
    const QString own = root + QStringLiteral("/own");
    const QString open = root + QStringLiteral("/open");
    const QString link = root + QStringLiteral("/link");
    QDir().mkpath(own);
    QDir().mkpath(open);
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::WriteGroup |
                                    QFile::ExeGroup | QFile::ReadGroup | QFile::WriteOther | QFile::ExeOther |
                                    QFile::ReadOther);
    QFile::link(own, link);
    const ScopedEnv temporary("TMPDIR", QFile::encodeName(root).toStdString());
    const QString fallback = DRuntimeFolder::fallbackPath();
    ASSERT_TRUE(fallback.startsWith(root + QLatin1Char('/')));

    // Each case is looked up from an empty working folder, which must stay empty: a relative path
    // would be made there by whoever made the folder before asking whether it may be used.
    const QString working = root + QStringLiteral("/working");
    QDir().mkpath(working);
    char before[4096];
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);

    const struct {
        const char* what;
        QString runtime;  // XDG_RUNTIME_DIR
        QString expected; // empty: a folder of the user's own other than the one given
    } cases[] = {
        {"the user's runtime folder", own, own},
        {"a relative path", QStringLiteral("relrun"), fallback},
        // Qt itself then falls back to a folder of its own, which may do.
        {"a link to a folder of the user's", link, QString()},
        {"a folder others may write to", open, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(fallback).removeRecursively();
        runtime.set(QFile::encodeName(c.runtime).constData());
        ASSERT_EQ(::chdir(QFile::encodeName(working).constData()), 0);
        const QString path = DRuntimeFolder::path();
        ASSERT_EQ(::chdir(before), 0);
        const QStringList made =
            QDir(working).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        EXPECT_TRUE(made.isEmpty()) << "made in the working folder: "
                                    << made.join(QLatin1Char(' ')).toStdString();
        QDir(working).removeRecursively();
        QDir().mkpath(working);
        if (!c.expected.isEmpty())
            EXPECT_EQ(path, c.expected);
        else
            EXPECT_NE(path, c.runtime);
        const QFileInfo folder(path);
        EXPECT_TRUE(folder.isAbsolute() && folder.isDir() && !folder.isSymLink()) << path.toStdString();
        EXPECT_EQ(folder.ownerId(), ::getuid());
        EXPECT_EQ(folder.permissions() & (QFile::WriteGroup | QFile::WriteOther), 0);
    }
}

// The program's own rule, handed each folder directly: Qt 5.15 already refuses most of these before
// the program looks, so only this shows the rule holds by itself (as it must on a Qt that does not).
TEST(RuntimeFolder, TheProgramsOwnRuleTakesOnlyAFolderOfTheUsersOwn) {
    const QString root = sandboxPath("runtime-rule");
    QDir(root).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root));
    const ScopedEnv temporary("TMPDIR", QFile::encodeName(root).toStdString());
    const QString fallback = DRuntimeFolder::fallbackPath();
    ASSERT_TRUE(fallback.startsWith(root + QLatin1Char('/')));
    const auto folder = [&](const char* name, mode_t mode) {
        const QString path = root + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(path);
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    };
    const QString own = folder("own", 0700);
    const QString readable = folder("readable", 0755);
    const QString link = root + QStringLiteral("/link");
    QFile::link(own, link);
    const QString file = root + QStringLiteral("/file");
    QFile(file).open(QIODevice::WriteOnly);
    // Another user's folder: given away where this test may, else the root folder's own owner.
    QString others = QStringLiteral("/");
    if (::getuid() == 0) {
        others = folder("others", 0700);
        ASSERT_EQ(::chown(QFile::encodeName(others).constData(), 65534, 65534), 0);
    }

    // The rule runs in the folder that holds them all: a relative name then names a folder of the
    // user's own that would pass every other check, so only its being relative refuses it.
    char before[4096];
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);
    ASSERT_EQ(::chdir(QFile::encodeName(root).constData()), 0);
    struct Back {
        const char* to;
        ~Back() { EXPECT_EQ(::chdir(to), 0); }
    } back{before};

    const struct {
        const char* what;
        QString located;
        QString expected;
    } cases[] = {
        {"a folder of the user's own", own, own},
        {"one others may read", readable, readable},
        {"one the group may write to", folder("group", 0770), fallback},
        {"one everyone may write to", folder("open", 0777), fallback},
        {"one everyone may write to, sticky like /tmp", folder("sticky", 01777), fallback},
        {"another user's", others, fallback},
        {"a link to a folder of the user's", link, fallback},
        {"a file", file, fallback},
        {"missing", root + QStringLiteral("/missing"), fallback},
        {"a relative path", QStringLiteral("own"), fallback},
        {"a relative path starting with a dot", QStringLiteral("./own"), fallback},
        {"nothing", QString(), fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(fallback).removeRecursively();
        EXPECT_EQ(DRuntimeFolder::choose(c.located).toStdString(), c.expected.toStdString());
    }

    // With the fallback folder itself planted by someone else there is no folder at all.
    const std::string planted = QFile::encodeName(fallback).toStdString();
    const struct {
        const char* what;
        bool needsRoot;
        std::function<bool()> plant;
    } plantings[] = {
        {"a link", false,
         [&] { return ::symlink(QFile::encodeName(own).constData(), planted.c_str()) == 0; }},
        {"open to everyone", false,
         [&] { return ::mkdir(planted.c_str(), 0700) == 0 && ::chmod(planted.c_str(), 0777) == 0; }},
        // Last: without root it is skipped, and the ones before it have all run.
        {"another user's", true,
         [&] { return ::mkdir(planted.c_str(), 0700) == 0 && ::chown(planted.c_str(), 65534, 65534) == 0; }},
    };
    const auto clear = [&] {
        ::unlink(planted.c_str());
        QDir(fallback).removeRecursively();
    };
    for (const auto& p : plantings) {
        SCOPED_TRACE(p.what);
        clear();
        if (p.needsRoot && ::getuid() != 0)
            GTEST_SKIP() << "needs root: " << p.what;
        ASSERT_TRUE(p.plant());
        EXPECT_EQ(DRuntimeFolder::choose(QStringLiteral("own")).toStdString(), "");
        EXPECT_EQ(DRuntimeFolder::choose(own), own) << "a good folder of Qt's is still taken";
    }
    clear();
}

// Each relative home or XDG folder is out of the process's environment once the program has looked,
// so nothing the program starts, Qt included, can make a folder of it where the program was started;
// an absolute one is left as it is.
TEST(BaseFolders, ARelativeFolderLeavesTheEnvironmentAndAnAbsoluteOneStays) {
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    const struct {
        const char* variable;
        const char* value;
        std::optional<std::string> after; // nullopt: unset
    } cases[] = {
        {"XDG_RUNTIME_DIR", "relrun", std::nullopt},
        {"XDG_RUNTIME_DIR", "../up", std::nullopt},
        {"XDG_RUNTIME_DIR", "~", std::nullopt},
        {"XDG_RUNTIME_DIR", "/run/user/4242", "/run/user/4242"},
        {"XDG_DATA_HOME", "rel data", std::nullopt},
        {"XDG_DATA_HOME", "/home/x/data", "/home/x/data"},
        {"XDG_CONFIG_HOME", "./config", std::nullopt},
        {"XDG_CACHE_HOME", "cache", std::nullopt},
        {"XDG_STATE_HOME", "state", std::nullopt},
        {"XDG_DATA_DIRS", "/usr/share:rel:/opt/share", "/usr/share:/opt/share"},
        {"XDG_DATA_DIRS", "rel:../up", std::nullopt},
        {"XDG_CONFIG_DIRS", "/etc/xdg", "/etc/xdg"},
        {"XDG_CONFIG_DIRS", "conf:/etc/xdg", "/etc/xdg"},
        {"HOME", "relhome", std::string(account->pw_dir)},
        {"HOME", "/home/someone", "/home/someone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        const ScopedEnv variable(c.variable, c.value);
        DBaseFolders::dropRelativeFolders();
        const char* after = std::getenv(c.variable);
        EXPECT_EQ(after != nullptr ? std::optional<std::string>(after) : std::nullopt, c.after);
    }
}

TEST(CrashNotice, CriticalBoxWithItsTextsInTheLanguageInUse) {
    writeAutoStart("false");
    FirstCopy copy({});
    QtLinguist linguist(QStringLiteral(CORVYN_QM_DIR));
    const struct {
        int language;
        QString title;
        QString text;
    } cases[] = {
        {3, "Software exit", "Conflict, software out of operation!"},
        {1, QString::fromUtf8("软件退出"), QString::fromUtf8("冲突，软件无法运行！")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(linguist.load(c.language));
        const std::unique_ptr<QMessageBox> box = DCrashNotice::createBox();
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->windowTitle(), c.title);
        EXPECT_EQ(box->text(), "<FONT size=3><div><b>" + c.text + "</b></div>");
        EXPECT_EQ(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

} // namespace
