// The auto-start entry: written, read back and removed under a temporary XDG_CONFIG_HOME.
#include "AutoStartEntry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using corvyn::AutoStartEntry;

namespace {

class AutoStart : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp.path() + QStringLiteral("/config")));
    }
    void TearDown() override {
        saved.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", saved);
    }

    QString entryFile() const { return tmp.path() + QStringLiteral("/config/autostart/corvyn.desktop"); }
    QString execLine() const {
        QFile file(entryFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("Exec="))
                return QString::fromUtf8(line.mid(5));
        return {};
    }
    void writeEntry(const QByteArray& text) {
        QDir().mkpath(tmp.path() + QStringLiteral("/config/autostart"));
        QFile file(entryFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir tmp;
    QByteArray saved;
};

TEST_F(AutoStart, EntryLivesUnderXdgConfigHome) {
    EXPECT_EQ(AutoStartEntry::entryPath(), entryFile());
}

TEST_F(AutoStart, RoundTripKeepsEveryPathIntact) {
    // Each path with the Exec line the Desktop Entry format asks for: the argument quoted, '"', '`',
    // '$' and '\' escaped inside the quotes, '%' doubled, then '\' doubled again as in any string.
    struct Case {
        QString path;
        QString exec;
    } cases[] = {
        {QStringLiteral("/usr/bin/corvyn"), QStringLiteral("\"/usr/bin/corvyn\" --AutoUp")},
        {QStringLiteral("/home/u/My Apps/corvyn"), QStringLiteral("\"/home/u/My Apps/corvyn\" --AutoUp")},
        {QStringLiteral("/home/u/it's \"here\"/corvyn"),
         QStringLiteral("\"/home/u/it's \\\\\"here\\\\\"/corvyn\" --AutoUp")},
        {QStringLiteral("/opt/a\\b/corvyn"), QStringLiteral("\"/opt/a\\\\\\\\b/corvyn\" --AutoUp")},
        {QStringLiteral("/opt/$HOME/`x`/corvyn"),
         QStringLiteral("\"/opt/\\\\$HOME/\\\\`x\\\\`/corvyn\" --AutoUp")},
        {QStringLiteral("/opt/100%u/corvyn"), QStringLiteral("\"/opt/100%%u/corvyn\" --AutoUp")},
        {QStringLiteral("/opt/tab\there/new\nline/corvyn"),
         QStringLiteral("\"/opt/tab\\there/new\\nline/corvyn\" --AutoUp")},
        {QStringLiteral("/opt/kbd;rm -rf ~ &/corvyn"),
         QStringLiteral("\"/opt/kbd;rm -rf ~ &/corvyn\" --AutoUp")},
        {QStringLiteral("/opt/клавиатура/corvyn"), QStringLiteral("\"/opt/клавиатура/corvyn\" --AutoUp")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ASSERT_TRUE(AutoStartEntry::set(c.path));
        EXPECT_EQ(execLine(), c.exec);
        EXPECT_TRUE(AutoStartEntry::isSet());
        EXPECT_EQ(AutoStartEntry::programPath(), c.path);
        EXPECT_EQ(AutoStartEntry::execArguments(execLine()),
                  (QStringList{c.path, QStringLiteral("--AutoUp")}));
    }
    // Each set replaced the last in one step: no temporary file is left beside the entry.
    EXPECT_EQ(QDir(tmp.path() + QStringLiteral("/config/autostart")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("corvyn.desktop")});

    ASSERT_TRUE(AutoStartEntry::remove());
    EXPECT_FALSE(QFile::exists(entryFile()));
    EXPECT_FALSE(AutoStartEntry::isSet());
    EXPECT_TRUE(AutoStartEntry::programPath().isEmpty());
    EXPECT_TRUE(AutoStartEntry::remove()); // nothing to remove is not a failure
}

TEST_F(AutoStart, EntryIsAStartableApplication) {
    ASSERT_TRUE(AutoStartEntry::set(QStringLiteral("/usr/bin/corvyn")));
    QFile file(entryFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    for (const char* line :
         {"\nType=Application\n", "\nName=Corvyn\n", "\nExec=\"/usr/bin/corvyn\" --AutoUp\n"})
        EXPECT_TRUE(text.contains(line)) << line;
    EXPECT_FALSE(text.contains("Hidden=true"));
}

TEST_F(AutoStart, RelativeOrEmptyProgramPathIsRefused) {
    for (const char* path : {"", "corvyn", "bin/corvyn", "./corvyn"}) {
        EXPECT_FALSE(AutoStartEntry::set(QString::fromUtf8(path))) << path;
        EXPECT_FALSE(QFile::exists(entryFile())) << path;
    }
}

TEST_F(AutoStart, EntriesTheSessionWouldNotStartAreNotSet) {
    struct Case {
        const char* name;
        QByteArray text;
        bool set;
    } cases[] = {
        {"plain", "[Desktop Entry]\nType=Application\nExec=\"/usr/bin/corvyn\" --AutoUp\n", true},
        {"unquoted", "[Desktop Entry]\nExec=/usr/bin/corvyn --AutoUp\n", true},
        {"hidden", "[Desktop Entry]\nHidden=true\nExec=\"/usr/bin/corvyn\" --AutoUp\n", false},
        {"disabled", "[Desktop Entry]\nX-GNOME-Autostart-enabled=false\nExec=/usr/bin/corvyn\n", false},
        {"no exec", "[Desktop Entry]\nType=Application\n", false},
        {"exec in another group", "[Desktop Action x]\nExec=/usr/bin/corvyn\n", false},
        {"unterminated quote", "[Desktop Entry]\nExec=\"/usr/bin/corvyn --AutoUp\n", false},
    };
    for (const auto& c : cases) {
        writeEntry(c.text);
        EXPECT_EQ(AutoStartEntry::isSet(), c.set) << c.name;
    }
}

TEST_F(AutoStart, UnwritableFolderReportsFailure) {
    // A file where the autostart folder belongs.
    QDir().mkpath(tmp.path() + QStringLiteral("/config"));
    QFile blocker(tmp.path() + QStringLiteral("/config/autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(AutoStartEntry::set(QStringLiteral("/usr/bin/corvyn")));
    EXPECT_FALSE(AutoStartEntry::isSet());
}

} // namespace
