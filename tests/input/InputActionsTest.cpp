// Computer-side key actions on a private X server: a type-6 key pastes its text into the focused
// window through the clipboard and Ctrl+V, a type-8 key runs a program directly, and every path the
// launcher must refuse starts nothing.
#include "DApplicationLauncher.h"
#include "DDesktopActions.h"
#include "DDeviceKeyboardLink.h"
#include "DTextTyper.h"
#include "TestMain.h"
#include "link_ProfileFile.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

constexpr int kWaitMs = 20000;

// Its private X server has a 1024x768 screen, not the default 1920x1080.
const testmain::BeforeApp smallScreen([] { testmain::setScreen("1024x768x24"); });

// The links reach this desktop through the application's actions, as in the program.
struct DesktopActionsInstalled {
    DesktopActionsInstalled() { DComputerSideActions::install(&actions); }
    ~DesktopActionsInstalled() { DComputerSideActions::install(nullptr); }
    DDesktopActions actions;
} const desktopActionsInstalled;

QByteArray pcAction(int key, int pressed) {
    QByteArray r(64, '\0');
    r[1] = 0x20;
    r[9] = char(key);
    r[10] = char(pressed);
    return r;
}

// An executable shell script (run by the kernel through its #! line, not by us through a shell)
// that writes a marker file.
bool writeScript(const QString& path, const QString& marker) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("#!/bin/sh\necho launched > '" + QFile::encodeName(marker) + "'\n");
    f.close();
    return f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

class InputActions : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QString("xcb"));
        edit.resize(400, 40);
        edit.show();
        edit.activateWindow();
        edit.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&edit, kWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit.hasFocus(); }, kWaitMs));
    }
    QLineEdit edit;
};

TEST_F(InputActions, TypedTextIsPastedIntoTheFocusedWindow) {
    const QString text = QString::fromUtf8("Grüße, 世界 $(touch x) `id`");
    ASSERT_TRUE(DTextTyper::typeText(text));
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit.text() == text; }, kWaitMs)) << edit.text().toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

TEST_F(InputActions, KeysOfTheProfileTypeAndLaunch) {
    LinkProfileFile profile;
    ASSERT_TRUE(profile.ok());
    QTemporaryDir dir;
    const QString marker = dir.filePath("marker");
    const QString script = dir.filePath("launch.sh");
    ASSERT_TRUE(writeScript(script, marker));
    ASSERT_TRUE(profile.setKey(4, 6, "from the key \xc3\xa4"));
    ASSERT_TRUE(profile.setKey(5, 6, ""));
    ASSERT_TRUE(profile.setKey(6, 8, QFile::encodeName(script).toStdString()));

    DDeviceKeyboardLink link; // a shown keyboard: the device page handed it the layer file
    link.setXmlPath(profile.path());
    link.setProfileIndex(1);

    link.onHidDataArrived(pcAction(4, 0), 64, 888);
    QTest::qWait(200);
    EXPECT_EQ(edit.text(), QString()) << "a release does nothing";
    link.onHidDataArrived(pcAction(4, 1), 64, 888);
    const QString typed = QString::fromUtf8("from the key \xc3\xa4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit.text() == typed; }, kWaitMs)) << edit.text().toStdString();

    // An empty text types nothing and leaves the clipboard alone.
    QGuiApplication::clipboard()->setText("kept");
    link.onHidDataArrived(pcAction(5, 1), 64, 888);
    QTest::qWait(300);
    EXPECT_EQ(edit.text(), typed);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("kept"));

    link.onHidDataArrived(pcAction(6, 0), 64, 888);
    QTest::qWait(300);
    EXPECT_FALSE(QFile::exists(marker)) << "a release launches nothing";
    link.onHidDataArrived(pcAction(6, 1), 64, 888);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, kWaitMs));
}

TEST(InputLauncher, RefusalsLaunchNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marker = dir.filePath("marker");
    const QString injected = dir.filePath("injected");
    const QString script = dir.filePath("launch.sh");
    ASSERT_TRUE(writeScript(script, marker));
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0700), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("app.d"));

    using V = DApplicationLauncher::Verdict;
    const struct {
        QString path;
        V verdict;
    } cases[] = {
        {"", V::Empty},
        {"launch.sh", V::NotAbsolute},
        {"./launch.sh", V::NotAbsolute},
        {"~/launch.sh", V::NotAbsolute},
        {"file://" + script, V::NotAbsolute},
        {"-c", V::NotAbsolute},
        {"--help", V::NotAbsolute},
        {"sh -c 'touch " + injected + "'", V::NotAbsolute},
        {"$(touch " + injected + ")", V::NotAbsolute},
        {"`touch " + injected + "`", V::NotAbsolute},
        {script + "; touch " + injected, V::Missing},
        {script + " && touch " + injected, V::Missing},
        {script + " | touch " + injected, V::Missing},
        {"/bin/sh -c 'touch " + injected + "'", V::Missing},
        {script + "\ntouch " + injected, V::ControlCharacter},
        {dir.filePath("missing.sh"), V::Missing},
        {dir.path(), V::NotRegularFile},
        {dir.filePath("app.d"), V::NotRegularFile},
        {fifo, V::NotRegularFile},
        {"/dev/null", V::NotRegularFile},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(int(DApplicationLauncher::check(c.path)), int(c.verdict)) << c.path.toStdString();
        EXPECT_FALSE(DApplicationLauncher::launch(c.path)) << c.path.toStdString();
    }

    // The same paths as key items of a shown keyboard: nothing starts either.
    LinkProfileFile profile;
    ASSERT_TRUE(profile.ok());
    DDeviceKeyboardLink link;
    link.setXmlPath(profile.path());
    int key = 10;
    for (const auto& c : cases) {
        if (!c.path.contains(QLatin1Char('\n'))) {
            ASSERT_TRUE(profile.setKey(key, 8, c.path.toStdString())) << c.path.toStdString();
        }
        link.onHidDataArrived(pcAction(key, 1), 64, 888);
        ++key;
    }
    QTest::qWait(1000);
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_FALSE(QFile::exists(injected));

    // An existing program whose name holds shell characters runs as itself; the text in its name
    // is never run as a command.
    const QString oddName = dir.filePath("run;touch injected");
    ASSERT_TRUE(writeScript(oddName, marker));
    EXPECT_EQ(DApplicationLauncher::check(oddName), V::Executable);
    ASSERT_TRUE(DApplicationLauncher::launch(oddName));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, kWaitMs));
    QTest::qWait(300);
    EXPECT_FALSE(QFile::exists(injected));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("injected")));
}

TEST(InputLauncher, DesktopEntriesAndDocumentsAreRecognised) {
    QTemporaryDir dir;
    const QString entry = dir.filePath("tool.desktop");
    QFile f(entry);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Desktop Entry]\nType=Application\nName=Tool\nExec=/bin/true\n");
    f.close();
    EXPECT_EQ(DApplicationLauncher::check(entry), DApplicationLauncher::Verdict::DesktopEntry);
    const QString document = dir.filePath("notes.txt");
    QFile d(document);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.close();
    EXPECT_EQ(DApplicationLauncher::check(document), DApplicationLauncher::Verdict::Document);
    EXPECT_EQ(DApplicationLauncher::check("/bin/true"), DApplicationLauncher::Verdict::Executable);
}

} // namespace
