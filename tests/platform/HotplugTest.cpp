// Hot-plug notifications of software keyboards (their folder) and the udev monitor's start.
#include "DeviceChangeNotifier.h"
#include "HidrawMonitor.h"
#include "SimFolder.h"
#include "SimFolderWatch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using corvyn::DeviceChangeNotifier;
using corvyn::DeviceChangeText;

namespace {

// Generous: the CI machine may be loaded.
constexpr int kWaitMs = 10000;

QByteArray descriptor(int vid, int pid) {
    return QStringLiteral(
               "{\"vendor_id\": %1, \"product_id\": %2, \"interface_number\": 1, "
               "\"usage_page\": 65280, \"usage\": 1, \"release_number\": 256, "
               "\"serial_number\": \"S1\", \"manufacturer\": \"Corvyn\", \"product\": \"Corvyn T41\", "
               "\"identity\": \"chip,1,kb,0,T41RGB,1.00\"}")
        .arg(vid)
        .arg(pid)
        .toUtf8();
}

// How a software keyboard publishes itself: a temporary file renamed to N.json.
void plug(const QString& dir, const QString& name, const QByteArray& content) {
    const QString tmp = dir + QStringLiteral("/.") + name + QStringLiteral(".json.tmp");
    QFile file(tmp);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
    file.close();
    ASSERT_EQ(
        ::rename(QFile::encodeName(tmp).constData(),
                 QFile::encodeName(dir + QLatin1Char('/') + name + QStringLiteral(".json")).constData()),
        0);
}

void unplug(const QString& dir, const QString& name) {
    ASSERT_TRUE(QFile::remove(dir + QLatin1Char('/') + name + QStringLiteral(".json")));
}

QStringList texts(const QSignalSpy& spy) {
    QStringList out;
    for (const auto& args : spy)
        out << args.at(0).toString();
    return out;
}

// Waits until the spy holds n signals (or the time is up).
bool waitFor(QSignalSpy& spy, int n) {
    QElapsedTimer timer;
    timer.start();
    while (spy.count() < n && timer.elapsed() < kWaitMs)
        spy.wait(int(kWaitMs - timer.elapsed()));
    return spy.count() >= n;
}

class SimHotplug : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        dir = tmp.path() + QStringLiteral("/sim");
        ASSERT_TRUE(QDir().mkpath(dir));
        // Whatever the umask: a folder others may write to is refused.
        ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), 0700), 0);
    }
    // Plugs a known-good keyboard and waits for its arrival: everything the watch saw before is
    // then handled too, since inotify keeps the order.
    void syncWith(DeviceChangeNotifier& notifier, QSignalSpy& arrived, const QString& name) {
        syncWith(notifier, arrived, name, dir);
    }
    void syncWith(DeviceChangeNotifier& notifier, QSignalSpy& arrived, const QString& name,
                  const QString& folder) {
        const int before = arrived.count();
        plug(folder, name, descriptor(0x3A5C, 0x0107));
        ASSERT_TRUE(waitFor(arrived, before + 1));
        EXPECT_EQ(arrived.last().at(0).toString(), QStringLiteral("HID#VID_3A5C&PID_0107#sim:") + name);
        (void)notifier;
    }

    QTemporaryDir tmp;
    QString dir;
};

TEST_F(SimHotplug, PlugAndUnplugGiveOneArrivalAndOneRemovalWithTheSameIds) {
    DeviceChangeNotifier notifier(dir);
    ASSERT_TRUE(notifier.start());
    ASSERT_TRUE(notifier.simActive());
    QSignalSpy arrived(&notifier, &DeviceChangeNotifier::deviceArrived);
    QSignalSpy removed(&notifier, &DeviceChangeNotifier::deviceRemoved);

    plug(dir, QStringLiteral("kb1"), descriptor(0x3A5C, 0x0104));
    ASSERT_TRUE(waitFor(arrived, 1));
    EXPECT_EQ(texts(arrived), QStringList{QStringLiteral("HID#VID_3A5C&PID_0104#sim:kb1")});
    EXPECT_TRUE(arrived.at(0).at(0).toString().contains(QStringLiteral("VID_3A5C&PID_0104")));

    unplug(dir, QStringLiteral("kb1"));
    ASSERT_TRUE(waitFor(removed, 1));
    EXPECT_EQ(texts(removed), QStringList{QStringLiteral("HID#VID_3A5C&PID_0104#sim:kb1")});

    // Nothing extra came with them.
    syncWith(notifier, arrived, QStringLiteral("sync"));
    EXPECT_EQ(arrived.count(), 2);
    EXPECT_EQ(removed.count(), 1);
}

TEST_F(SimHotplug, DescriptorWrittenInPlaceArrivesOnceItIsClosed) {
    DeviceChangeNotifier notifier(dir);
    ASSERT_TRUE(notifier.start());
    QSignalSpy arrived(&notifier, &DeviceChangeNotifier::deviceArrived);
    QFile file(dir + QStringLiteral("/inplace.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray content = descriptor(0x3A5C, 0x0206);
    file.write(content.left(10)); // half a descriptor: nothing yet
    file.flush();
    file.write(content.mid(10));
    file.close();
    ASSERT_TRUE(waitFor(arrived, 1));
    EXPECT_EQ(texts(arrived), QStringList{QStringLiteral("HID#VID_3A5C&PID_0206#sim:inplace")});
}

TEST_F(SimHotplug, ForeignDescriptorsAreAnnouncedWithTheirIdsAndBrokenOnesNotAtAll) {
    DeviceChangeNotifier notifier(dir);
    ASSERT_TRUE(notifier.start());
    QSignalSpy arrived(&notifier, &DeviceChangeNotifier::deviceArrived);
    QSignalSpy removed(&notifier, &DeviceChangeNotifier::deviceRemoved);

    // A device of another maker is a device like any other: its own ids, which the main window
    // does not find in its supported list.
    plug(dir, QStringLiteral("foreign"), descriptor(0x1234, 0xABCD));
    ASSERT_TRUE(waitFor(arrived, 1));
    EXPECT_EQ(arrived.at(0).at(0).toString(), QStringLiteral("HID#VID_1234&PID_ABCD#sim:foreign"));

    // Files that are no descriptor name no device: no arrival, and no removal when they go.
    const std::pair<const char*, QByteArray> broken[] = {
        {"garbage", "not json at all"},
        {"array", "[1, 2, 3]"},
        {"noproduct", "{\"vendor_id\": 14940}"},
        {"toolarge", "{\"vendor_id\": 70000, \"product_id\": 1}"},
        {"negative", "{\"vendor_id\": -1, \"product_id\": 1}"},
        {"fraction", "{\"vendor_id\": 14940.5, \"product_id\": 1}"},
        {"textids", "{\"vendor_id\": \"3A5C\", \"product_id\": \"0101\"}"},
        {"empty", ""},
    };
    for (const auto& [name, content] : broken)
        plug(dir, QString::fromLatin1(name), content);
    // Other files in the folder are not descriptors at all.
    for (const char* name : {"/notes.txt", "/kb.sock", "/.hidden.json"}) {
        QFile other(dir + QLatin1String(name));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write(descriptor(0x3A5C, 0x0101));
        other.close();
    }
    syncWith(notifier, arrived, QStringLiteral("sync"));
    EXPECT_EQ(texts(arrived), (QStringList{QStringLiteral("HID#VID_1234&PID_ABCD#sim:foreign"),
                                           QStringLiteral("HID#VID_3A5C&PID_0107#sim:sync")}));

    for (const auto& [name, content] : broken)
        unplug(dir, QString::fromLatin1(name));
    for (const char* name : {"/notes.txt", "/kb.sock", "/.hidden.json"})
        ASSERT_TRUE(QFile::remove(dir + QLatin1String(name)));
    unplug(dir, QStringLiteral("foreign"));
    ASSERT_TRUE(waitFor(removed, 1));
    EXPECT_EQ(texts(removed), QStringList{QStringLiteral("HID#VID_1234&PID_ABCD#sim:foreign")});
}

TEST_F(SimHotplug, KeyboardsPresentAtStartAreRememberedForTheirRemoval) {
    plug(dir, QStringLiteral("early"), descriptor(0x3A5C, 0x0105));
    DeviceChangeNotifier notifier(dir);
    QSignalSpy arrived(&notifier, &DeviceChangeNotifier::deviceArrived);
    QSignalSpy removed(&notifier, &DeviceChangeNotifier::deviceRemoved);
    ASSERT_TRUE(notifier.start());

    unplug(dir, QStringLiteral("early"));
    ASSERT_TRUE(waitFor(removed, 1));
    EXPECT_EQ(texts(removed), QStringList{QStringLiteral("HID#VID_3A5C&PID_0105#sim:early")});
    // The start-up scan announces nothing: the program enumerates what is there by itself.
    syncWith(notifier, arrived, QStringLiteral("sync"));
    EXPECT_EQ(arrived.count(), 1);
}

TEST_F(SimHotplug, DescriptorReplacedWithOtherIdsIsARemovalThenAnArrival) {
    // A keyboard that restarts into update mode under the same name.
    DeviceChangeNotifier notifier(dir);
    ASSERT_TRUE(notifier.start());
    QSignalSpy arrived(&notifier, &DeviceChangeNotifier::deviceArrived);
    QSignalSpy removed(&notifier, &DeviceChangeNotifier::deviceRemoved);
    plug(dir, QStringLiteral("kb"), descriptor(0x3A5C, 0x0101));
    ASSERT_TRUE(waitFor(arrived, 1));
    plug(dir, QStringLiteral("kb"), descriptor(0x3A5C, 0x0101)); // same ids: the same device, no news
    plug(dir, QStringLiteral("kb"), descriptor(0x0416, 0x3F00));
    ASSERT_TRUE(waitFor(arrived, 2));
    EXPECT_EQ(texts(removed), QStringList{QStringLiteral("HID#VID_3A5C&PID_0101#sim:kb")});
    EXPECT_EQ(texts(arrived), (QStringList{QStringLiteral("HID#VID_3A5C&PID_0101#sim:kb"),
                                           QStringLiteral("HID#VID_0416&PID_3F00#sim:kb")}));
}

TEST_F(SimHotplug, MissingFolderIsCreatedPrivate) {
    const QString nested = tmp.path() + QStringLiteral("/runtime/corvyn-sim");
    corvyn::SimFolderWatch watch(nested);
    EXPECT_EQ(watch.folder(), nested);
    ASSERT_TRUE(watch.start());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(nested).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    QSignalSpy changed(&watch, &corvyn::SimFolderWatch::deviceChanged);
    plug(nested, QStringLiteral("kb"), descriptor(0x3A5C, 0x0101));
    ASSERT_TRUE(waitFor(changed, 1));
}

TEST_F(SimHotplug, FolderResolvedFromTheEnvironment) {
    const QByteArray savedSim = qgetenv("CORVYN_SIM_DIR");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    struct Case {
        const char* simDir;
        const char* runtime;
        QString expected;
    } cases[] = {
        {"/x/sim", "/run/user/1", QStringLiteral("/x/sim")},
        {"", "/run/user/1", QStringLiteral("/run/user/1/corvyn-sim")},
        {nullptr, nullptr, QStringLiteral("/tmp/corvyn-sim-%1").arg(getuid())},
        // A relative folder would be one below wherever the program happened to start.
        {nullptr, "relrun", QStringLiteral("/tmp/corvyn-sim-%1").arg(getuid())},
        {"", "./relrun", QStringLiteral("/tmp/corvyn-sim-%1").arg(getuid())},
        {"sim", "/run/user/1", QStringLiteral("/run/user/1/corvyn-sim")},
    };
    for (const auto& c : cases) {
        c.simDir ? qputenv("CORVYN_SIM_DIR", c.simDir) : qunsetenv("CORVYN_SIM_DIR");
        c.runtime ? qputenv("XDG_RUNTIME_DIR", c.runtime) : qunsetenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(corvyn::SimFolderWatch().folder(), c.expected);
    }
    savedSim.isNull() ? qunsetenv("CORVYN_SIM_DIR") : qputenv("CORVYN_SIM_DIR", savedSim);
    savedRuntime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", savedRuntime);
}

TEST_F(SimHotplug, AFileWhereTheFolderShouldBeIsRefused) {
    const QString path = tmp.path() + QStringLiteral("/occupied");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    corvyn::SimFolderWatch watch(path);
    EXPECT_FALSE(watch.start());
    EXPECT_FALSE(watch.isActive());
}

TEST_F(SimHotplug, AFolderOthersMayWriteToIsNotWatched) {
    // Anyone can make /tmp/corvyn-sim-<uid> first and feed descriptors through it.
    struct Case {
        const char* what;
        uid_t owner; // 0: the user's own
        mode_t mode;
    } cases[] = {
        {"open to everyone", 0, 0777},
        {"open to the group", 0, 0770},
        {"another user's", 65534, 0700},
        {"another user's, open to everyone", 65534, 0777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.owner != 0 && getuid() != 0) {
            std::printf("[ SKIPPED  ] %s: needs root to give the folder away\n", c.what);
            continue;
        }
        const QString folder =
            tmp.path() + QStringLiteral("/") + QString::fromLatin1(c.what).replace(' ', '_');
        ASSERT_TRUE(QDir().mkpath(folder));
        const QByteArray path = QFile::encodeName(folder);
        ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
        if (c.owner != 0) {
            ASSERT_EQ(::chown(path.constData(), c.owner, c.owner), 0);
        }
        corvyn::SimFolderWatch watch(folder);
        EXPECT_FALSE(watch.start());
        EXPECT_FALSE(watch.isActive());
    }
}

TEST_F(SimHotplug, ADescriptorOfAnotherUserIsPassedOver) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to give a file away";
    DeviceChangeNotifier notifier(dir);
    ASSERT_TRUE(notifier.start());
    QSignalSpy arrived(&notifier, &DeviceChangeNotifier::deviceArrived);
    // Published the way a keyboard does it, but by someone else.
    const QString tmpFile = dir + QStringLiteral("/.foreign.json.tmp");
    QFile file(tmpFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(descriptor(0x3A5C, 0x0101));
    file.close();
    ASSERT_EQ(::chown(QFile::encodeName(tmpFile).constData(), 65534, 65534), 0);
    ASSERT_EQ(::rename(QFile::encodeName(tmpFile).constData(),
                       QFile::encodeName(dir + QStringLiteral("/foreign.json")).constData()),
              0);
    syncWith(notifier, arrived, QStringLiteral("sync"));
    EXPECT_EQ(texts(arrived), QStringList{QStringLiteral("HID#VID_3A5C&PID_0107#sim:sync")});
}

TEST_F(SimHotplug, RemovedFolderTakesItsKeyboardsAlongAndIsWatchedAgain) {
    DeviceChangeNotifier notifier(dir);
    ASSERT_TRUE(notifier.start());
    QSignalSpy arrived(&notifier, &DeviceChangeNotifier::deviceArrived);
    QSignalSpy removed(&notifier, &DeviceChangeNotifier::deviceRemoved);
    plug(dir, QStringLiteral("kb"), descriptor(0x3A5C, 0x0103));
    ASSERT_TRUE(waitFor(arrived, 1));

    ASSERT_TRUE(QDir(dir).removeRecursively());
    ASSERT_TRUE(waitFor(removed, 1));
    EXPECT_EQ(texts(removed), QStringList{QStringLiteral("HID#VID_3A5C&PID_0103#sim:kb")});
    // The folder is back and plugging works again.
    EXPECT_TRUE(QFileInfo(dir).isDir());
    EXPECT_TRUE(notifier.simActive());
    syncWith(notifier, arrived, QStringLiteral("again"));
    EXPECT_EQ(removed.count(), 1);
}

bool waitActive(const DeviceChangeNotifier& notifier, bool active) {
    return QTest::qWaitFor([&] { return notifier.simActive() == active; }, kWaitMs);
}

QByteArray local(const QString& path) {
    return QFile::encodeName(path);
}

// Ways a folder gets refused and how its user mends it. The watch sees the folder's entry change
// in its parent and tries again, as it would see a keyboard plugged.
struct Refusal {
    const char* what;
    std::function<void(const QString&folder)> spoil, mend;
};

const Refusal kRefusals[] = {
    {"open to everyone", [](const QString& f) { ::chmod(local(f).constData(), 0777); },
     [](const QString& f) { ::chmod(local(f).constData(), 0700); }},
    {"a link to a folder",
     [](const QString& f) {
         QDir().mkpath(f + QStringLiteral(".real"));
         ::chmod(local(f + QStringLiteral(".real")).constData(), 0700);
         QDir().rmdir(f);
         QFile::link(f + QStringLiteral(".real"), f);
     },
     [](const QString& f) {
         QFile::remove(f);
         QDir().rename(f + QStringLiteral(".real"), f);
     }},
    {"a file where the folder belongs",
     [](const QString& f) {
         QDir().rmdir(f);
         QFile file(f);
         file.open(QIODevice::WriteOnly);
     },
     [](const QString& f) { QFile::remove(f); }}, // the watch makes the folder itself
    {"another user's",
     [](const QString& f) {
         if (getuid() == 0)
             ::chown(local(f).constData(), 65534, 65534);
     },
     [](const QString& f) { ::chown(local(f).constData(), getuid(), getgid()); }},
};

TEST_F(SimHotplug, ARefusedFolderIsWatchedOnceItIsMendedWithWhatItHolds) {
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.what);
        if (std::string(r.what) == "another user's" && getuid() != 0) {
            std::printf("[ SKIPPED  ] %s: needs root to give the folder away\n", r.what);
            continue;
        }
        const QString folder = tmp.path() + QLatin1Char('/') + QString::fromLatin1(r.what).replace(' ', '_') +
                               QStringLiteral("/sim");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chmod(local(folder).constData(), 0700), 0);
        r.spoil(folder);
        ASSERT_NE(dravik::SimFolder::check(local(folder).toStdString()), dravik::SimFolder::Trust::Ok);
        DeviceChangeNotifier notifier(folder);
        QSignalSpy arrived(&notifier, &DeviceChangeNotifier::deviceArrived);
        notifier.start();
        EXPECT_FALSE(notifier.simActive());

        r.mend(folder);
        ASSERT_TRUE(waitActive(notifier, true)) << "the mended folder is watched without a restart";
        // A keyboard plugged now arrives, and nothing else came before it.
        syncWith(notifier, arrived, QStringLiteral("kb"), folder);
        EXPECT_EQ(arrived.count(), 1);
    }
}

TEST_F(SimHotplug, KeyboardsWaitingInARefusedFolderArriveOnceItIsMended) {
    ASSERT_EQ(::chmod(local(dir).constData(), 0777), 0);
    plug(dir, QStringLiteral("early"), descriptor(0x3A5C, 0x0105));
    DeviceChangeNotifier notifier(dir);
    QSignalSpy arrived(&notifier, &DeviceChangeNotifier::deviceArrived);
    notifier.start();
    ASSERT_FALSE(notifier.simActive());
    // Refused, the folder is tried again at each change of its entry, and stays refused.
    ASSERT_EQ(::chmod(local(dir).constData(), 0775), 0);
    QTest::qWait(200);
    EXPECT_FALSE(notifier.simActive());
    EXPECT_EQ(arrived.count(), 0);

    ASSERT_EQ(::chmod(local(dir).constData(), 0700), 0);
    ASSERT_TRUE(waitFor(arrived, 1));
    EXPECT_EQ(texts(arrived), QStringList{QStringLiteral("HID#VID_3A5C&PID_0105#sim:early")})
        << "a keyboard that was there all along arrives as if just plugged";
    EXPECT_TRUE(notifier.simActive());
}

TEST_F(SimHotplug, AWatchedFolderThatIsSpoiledTakesItsKeyboardsAlongUntilItIsMended) {
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.what);
        if (std::string(r.what) == "another user's" && getuid() != 0)
            continue;
        const QString folder = tmp.path() + QStringLiteral("/watched_") +
                               QString::fromLatin1(r.what).replace(' ', '_') + QStringLiteral("/sim");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chmod(local(folder).constData(), 0700), 0);
        DeviceChangeNotifier notifier(folder);
        QSignalSpy arrived(&notifier, &DeviceChangeNotifier::deviceArrived);
        QSignalSpy removed(&notifier, &DeviceChangeNotifier::deviceRemoved);
        ASSERT_TRUE(notifier.start());
        ASSERT_TRUE(notifier.simActive());
        plug(folder, QStringLiteral("kb"), descriptor(0x3A5C, 0x0103));
        ASSERT_TRUE(waitFor(arrived, 1));

        // Moved aside or replaced, a spoiled folder no longer stands for its keyboards; spoiled in
        // place, it gives them back once it is mended.
        const bool inPlace =
            std::string(r.what) == "open to everyone" || std::string(r.what) == "another user's";
        if (!inPlace) {
            ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".old")));
            r.spoil(folder);
            QDir(folder + QStringLiteral(".old")).removeRecursively();
        } else {
            r.spoil(folder);
        }
        ASSERT_TRUE(waitFor(removed, 1));
        EXPECT_EQ(texts(removed), QStringList{QStringLiteral("HID#VID_3A5C&PID_0103#sim:kb")});
        EXPECT_FALSE(notifier.simActive());

        r.mend(folder);
        ASSERT_TRUE(waitActive(notifier, true));
        plug(folder, QStringLiteral("again"), descriptor(0x3A5C, 0x0107));
        QStringList expected{QStringLiteral("HID#VID_3A5C&PID_0103#sim:kb")};
        if (inPlace)
            expected << QStringLiteral("HID#VID_3A5C&PID_0103#sim:kb");
        expected << QStringLiteral("HID#VID_3A5C&PID_0107#sim:again");
        ASSERT_TRUE(waitFor(arrived, expected.size()));
        EXPECT_EQ(texts(arrived), expected);
        EXPECT_EQ(removed.count(), 1);
    }
}

TEST_F(SimHotplug, AnEnumerationThatFindsTheFolderUsableBringsTheWatchBack) {
    // The folder's path runs through a link that is pointed elsewhere: no change the watch could
    // see happens near the refused folder, but the next enumeration finds a usable one there.
    const QString refused = tmp.path() + QStringLiteral("/refused"),
                  good = tmp.path() + QStringLiteral("/good");
    ASSERT_TRUE(QDir().mkpath(refused + QStringLiteral("/sim")));
    ASSERT_TRUE(QDir().mkpath(good + QStringLiteral("/sim")));
    ASSERT_EQ(::chmod(local(refused + QStringLiteral("/sim")).constData(), 0777), 0);
    ASSERT_EQ(::chmod(local(good + QStringLiteral("/sim")).constData(), 0700), 0);
    plug(good + QStringLiteral("/sim"), QStringLiteral("kb"), descriptor(0x3A5C, 0x0101));
    const QString runtime = tmp.path() + QStringLiteral("/runtime");
    ASSERT_TRUE(QFile::link(refused, runtime));
    const QString folder = runtime + QStringLiteral("/sim");

    DeviceChangeNotifier notifier(folder);
    QSignalSpy arrived(&notifier, &DeviceChangeNotifier::deviceArrived);
    notifier.start();
    ASSERT_FALSE(notifier.simActive());
    const QString moved = runtime + QStringLiteral(".new");
    ASSERT_TRUE(QFile::link(good, moved));
    ASSERT_EQ(::rename(local(moved).constData(), local(runtime).constData()), 0);
    QTest::qWait(200);
    ASSERT_FALSE(notifier.simActive()) << "nothing the watch could see has changed";

    EXPECT_EQ(dravik::SimFolder(local(folder).toStdString()).deviceNames(), std::vector<std::string>{"kb"});
    ASSERT_TRUE(waitFor(arrived, 1));
    EXPECT_EQ(texts(arrived), QStringList{QStringLiteral("HID#VID_3A5C&PID_0101#sim:kb")});
    EXPECT_TRUE(notifier.simActive());
}

TEST(UdevHotplug, MonitorStartsWithoutDevices) {
    corvyn::HidrawMonitor monitor;
    EXPECT_TRUE(monitor.start());
    EXPECT_TRUE(monitor.isActive());
    monitor.stop();
    EXPECT_FALSE(monitor.isActive());
}

TEST(UdevHotplug, UnavailableUdevFailsSoftAndSoftwareKeyboardsStillArrive) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    DeviceChangeNotifier notifier(tmp.path());
    QSignalSpy arrived(&notifier, &DeviceChangeNotifier::deviceArrived);
    // An event source udev does not know stands for udev being unavailable.
    ASSERT_TRUE(notifier.start("no-such-source"));
    EXPECT_FALSE(notifier.udevActive());
    EXPECT_TRUE(notifier.simActive());
    plug(tmp.path(), QStringLiteral("kb"), descriptor(0x3A5C, 0x0101));
    ASSERT_TRUE(waitFor(arrived, 1));
    EXPECT_EQ(texts(arrived), QStringList{QStringLiteral("HID#VID_3A5C&PID_0101#sim:kb")});
}

} // namespace
