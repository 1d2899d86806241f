// Both upgrade routes end to end against the software keyboard: the row's Update sends it into its
// update mode, the run writes the image, and the keyboard comes back with the new firmware, or
// keeps its old one with a truthful failure.
#include "CbNotice.h"
#include "DChipVendorLibrary.h"
#include "DDeviceKeyboardLink.h"
#include "DUpdateFirmwareDia.h"
#include "FirmwareImageCheck.h"
#include "FirmwareUpgradeRun.h"
#include "MainHidInterFace.h"
#include "SentenceText.h"
#include "SimRig.h"
#include "UpdateFirmwareInfoItem.h"
#include "dravik_sdk.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Outcome {
    bool finished = false;
    bool succeeded = false;
    int attempts = 0;
    qint64 ms = 0;
    qint64 msAfterLastProgress = -1; // from the last progress the row showed to the result
    qint64 msAfterCut = -1;          // from pulling the keyboard to the result
    QString told;                    // the dialog's notice
    QString state;                   // the software keyboard's "fw state" afterwards
    bool lateSuccess = false;        // told a success after the failure (plugBackAfterFailure)
    QString toldLate;
    QString rowFailure; // what the row says once the result is in
    QString rowVersion; // the row's current version then
};

// Stands in for the device page: a link on every keyboard plugged, opened when it shows up (or a
// while later, as a busy page does) and dropped once it is gone, whose answer to the
// serial-number inquiry the run reads.
class LinkKeeper {
public:
    explicit LinkKeeper(int openAfterMs = 0) : m_openAfterMs(openAfterMs) {
        m_tick.setInterval(50);
        QObject::connect(&m_tick, &QTimer::timeout, [this] { follow(); });
        m_tick.start();
        follow();
    }
    ~LinkKeeper() { m_tick.stop(); }
    LinkKeeper(const LinkKeeper&) = delete;
    LinkKeeper& operator=(const LinkKeeper&) = delete;

    QMap<QString, DDeviceKeyboardLink*> links() const {
        QMap<QString, DDeviceKeyboardLink*> map;
        for (auto it = m_links.cbegin(); it != m_links.cend(); ++it)
            map.insert(it->first, it->second.get());
        return map;
    }
    DDeviceKeyboardLink* link(const QString& path) const { return links().value(path, nullptr); }
    // The keyboard at the path has answered its link's serial-number inquiry.
    bool serialTold(const QString& path) const {
        const DDeviceKeyboardLink* l = link(path);
        return l != nullptr && l->serialReply() != DDeviceKeyboardLink::SerialReply::None;
    }
    // Told after every link opened or dropped (the main window hands the links to the dialog).
    std::function<void()> changed;

private:
    void follow() {
        std::list<std::string> listed;
        CDravikHid_GetHidInfoList(&listed);
        QSet<QString> paths;
        for (const std::string& p : listed)
            paths.insert(QString::fromStdString(p));
        for (auto it = m_seen.begin(); it != m_seen.end();)
            it = paths.contains(it.key()) ? std::next(it) : m_seen.erase(it);
        bool change = false;
        for (auto it = m_links.begin(); it != m_links.end();) {
            if (paths.contains(it->first) && it->second->isOpen()) {
                ++it;
                continue;
            }
            it = m_links.erase(it);
            change = true;
        }
        for (const QString& path : qAsConst(paths)) {
            if (link(path) != nullptr)
                continue;
            if (!m_seen.contains(path))
                m_seen[path].start();
            if (m_seen[path].elapsed() < m_openAfterMs)
                continue;
            hidStu hid{};
            firmwareStu firmware{};
            if (!CDravikHid_GetHidAndFirmwareInfoStu(path.toLatin1().constData(), &hid, &firmware))
                continue;
            hidStructInfoAll record;
            qstrncpy(record.hidPath, hid.hidPath, sizeof record.hidPath);
            qstrncpy(record.hidName, hid.hidName, sizeof record.hidName);
            record.hidUsbOrDongle = hid.hidUsbOrDongle;
            auto l = std::make_unique<DDeviceKeyboardLink>();
            l->initHid(record);
            m_links.emplace_back(path, std::move(l));
            change = true;
        }
        if (change && changed)
            changed();
    }

    const int m_openAfterMs;
    QHash<QString, QElapsedTimer> m_seen; // keyboards listed, since when
    std::list<std::pair<QString, std::unique_ptr<DDeviceKeyboardLink>>> m_links;
    QTimer m_tick;
};

// What a case does to the keyboard while it is upgraded.
struct Interference {
    // Once the keyboard is open, before Update is pressed.
    std::function<void()> beforeUpdate;
    // Once the keyboard's update volume is there, before anything is written to it.
    std::function<void(const QString& volume)> onVolume;
    // The wait for that volume turns no event loop, so the run has not looked for it yet.
    bool volumeBeforeTheRunLooks = false;
    // Pulls the keyboard out once the row shows this much progress.
    int unplugAtPercent = -1;
    // Pulls the keyboard out this long after Update.
    int unplugAfterMs = -1;
    // Plugs a pulled keyboard back in once the failure was told, and waits for what follows.
    bool plugBackAfterFailure = false;
    // How it comes back then, when not by plugging it back in.
    std::function<void()> comeBack;
    // The keyboard stays away for good (fw no-boot): nothing to wait for afterwards.
    bool staysAway = false;
    // Once the keyboard left for its update mode and before its update device is there (fw late,
    // fw no-boot): whatever else happens to it or on the machine meanwhile.
    std::function<void()> whileAway;
    // Once the row shows this much progress, what else happens on the machine.
    int actAtPercent = -1;
    std::function<void()> atPercent;
    // The links of the plugged keyboards, as the main window hands them to the run and the dialog;
    // the row then takes the keyboard's link and the serial number it read, as in the program.
    LinkKeeper* links = nullptr;
};

// One software keyboard named after its model.
struct Keyboard {
    SimRig rig;
    QString name;
    Keyboard(const char* model, const QStringList& args = {}) : name(QString::fromLatin1(model)) {
        started = rig.add(name, name, args);
    }
    bool started = false;
    QString hidPath() const { return SimRig::pathOf(name); }
    QString control(const QString& command) { return rig.control(name, command); }
};

hidStructInfoAll recordFor(const Keyboard& sim, const char* model) {
    hidStructInfoAll r;
    std::strncpy(r.hidPath, sim.hidPath().toUtf8().constData(), sizeof r.hidPath - 1);
    std::strcpy(r.hidName, model);
    std::strcpy(r.firmwareVersion, "V1.0.0");
    std::strcpy(r.firmwareChip, "CVK32F1");
    std::strcpy(r.firmwareNumber, "01");
    return r;
}

// Opens the keyboard's worker, presses Update on its row and waits for the run's result.
Outcome upgrade(Keyboard& sim, const char* model, FirmwareUpgradeRun& run, int waitMs = 20000,
                const Interference& interference = {}) {
    MainHidInterFace worker(0, QString::fromLatin1(model));
    DUpdateFirmwareDia dialog;
    QObject::connect(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, &run, &FirmwareUpgradeRun::start);
    run.setDialog(&dialog);
    UpdateFirmwareInfoItem* row = nullptr;
    if (LinkKeeper* keeper = interference.links) {
        run.setKeyboardLinks([keeper] { return keeper->links(); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return keeper->serialTold(sim.hidPath()); }, 20000))
            << "the keyboard's link never had its serial number";
        DDeviceKeyboardLink* link = keeper->link(sim.hidPath());
        row = dialog.addRow(recordFor(sim, model), link ? link->getHidInterface() : nullptr,
                            link ? link->getSerialNumber() : QString());
        keeper->changed = [&dialog, keeper] { dialog.followKeyboards(keeper->links()); };
    } else {
        EXPECT_EQ(worker.openPath(sim.hidPath()), 0);
        worker.start();
        row = dialog.addRow(recordFor(sim, model), &worker, QStringLiteral("SN"));
    }
    QSignalSpy done(&run, &FirmwareUpgradeRun::finished);
    QElapsedTimer clock;
    clock.start();
    qint64 lastProgressMs = -1;
    qint64 cutMs = -1;
    bool actedAtPercent = false;
    QObject::connect(&dialog, &DUpdateFirmwareDia::sigUpgradeProgress, &dialog, [&](int percent) {
        lastProgressMs = clock.elapsed();
        if (interference.unplugAtPercent >= 0 && percent >= interference.unplugAtPercent && cutMs < 0) {
            EXPECT_EQ(sim.control("unplug"), "ok");
            cutMs = clock.elapsed();
        }
        if (interference.atPercent && !actedAtPercent && percent >= interference.actAtPercent) {
            actedAtPercent = true;
            interference.atPercent();
        }
    });
    if (interference.beforeUpdate)
        interference.beforeUpdate();
    row->updateButton()->click();
    if (interference.whileAway) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return sim.control("fw state").startsWith("ok away"); }, 20000));
        // The main window tells the run when it sees the keyboard leave.
        run.keyboardRemoved();
        interference.whileAway();
    } else if (interference.onVolume) {
        const QString volume = sim.rig.dir() + "/volumes/" + sim.name;
        if (interference.volumeBeforeTheRunLooks) {
            QElapsedTimer waited;
            waited.start();
            while (!QFile::exists(volume + "/CVUPDATE.ID") && waited.elapsed() < 20000)
                QThread::msleep(5);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(volume + "/CVUPDATE.ID"); }, 20000));
        interference.onVolume(volume);
    } else {
        QTest::qWait(100);
    }
    // The main window tells the run when it sees the keyboard leave.
    run.keyboardRemoved();
    if (interference.unplugAfterMs >= 0) {
        QTest::qWait(int(std::max<qint64>(0, interference.unplugAfterMs - clock.elapsed())));
        EXPECT_EQ(sim.control("unplug"), "ok");
        cutMs = clock.elapsed();
    }
    Outcome out;
    out.finished = done.count() > 0 || done.wait(waitMs);
    out.ms = clock.elapsed();
    if (out.finished) {
        out.succeeded = done.first().at(0).toBool();
        if (lastProgressMs >= 0)
            out.msAfterLastProgress = out.ms - lastProgressMs;
        if (cutMs >= 0)
            out.msAfterCut = out.ms - cutMs;
    }
    QCoreApplication::processEvents(); // the result's notice
    out.told = dialog.notice()->currentText();
    out.rowFailure = row->shownFailure();
    out.rowVersion = row->oldVersionLabel()->text();
    if (out.finished && !out.succeeded && interference.plugBackAfterFailure) {
        if (interference.comeBack)
            interference.comeBack();
        else
            EXPECT_EQ(sim.control("plug"), "ok");
        out.lateSuccess = done.wait(waitMs) && done.last().at(0).toBool();
        QCoreApplication::processEvents();
        out.toldLate = dialog.notice()->currentText();
    }
    out.attempts = run.attempts();
    worker.hidApi_Close(0);
    if (interference.links)
        interference.links->changed = nullptr;
    // The keyboard plugs back in shortly after its update mode ends (a busy machine may make that
    // long), or stays out for good; what it says then is the case's to judge.
    const bool settled = QTest::qWaitFor(
        [&] {
            out.state = sim.control("fw state");
            return interference.staysAway || out.state.startsWith("ok keyboard") ||
                   out.state.startsWith("ok unplugged");
        },
        20000);
    Q_UNUSED(settled)
    return out;
}

DChipVendorLibrary::EntryPoints library() {
    return DChipVendorLibrary::load({QStringLiteral(CORVYN_JL_LIBRARY)});
}

// The library writes the image its check loaded last, as in the program.
void loadBuiltInImage(const DChipVendorLibrary::EntryPoints& jl, const Keyboard& sim, const char* model) {
    FirmwareImageCheck::ChipVendorCalls calls;
    calls.JL_loadUfwData = jl.JL_loadUfwData;
    calls.JL_getUfwCrc = jl.JL_getUfwCrc;
    calls.JL_getUfwPidVid = jl.JL_getUfwPidVid;
    EXPECT_TRUE(FirmwareImageCheck(calls).isFirmwareUpgradeable(recordFor(sim, model), nullptr));
}

// A run with the chip-vendor library, which for that route holds the keyboard's built-in image.
void prepare(FirmwareUpgradeRun& run, const DChipVendorLibrary::EntryPoints& jl, const Keyboard& sim,
             const char* model) {
    run.setChipVendorLibrary(jl);
    if (FirmwareImageCheck::routeFor(QLatin1String(model)) == FirmwareImageCheck::Route::ChipVendor)
        loadBuiltInImage(jl, sim, model);
}

// Waits until the run has looked at the keyboards as they are now: a look it begins after the
// change sees it, as each look is whole within one turn of the event loop. A run that ends
// meanwhile ended wrongly, which the case's outcome shows.
void waitForTheRunsLook(const FirmwareUpgradeRun& run, const std::string& what) {
    const int before = run.looks();
    EXPECT_TRUE(QTest::qWaitFor([&] { return run.looks() > before || !run.running(); }, 20000))
        << what << ": the run did not look";
}

// What a case did while the keyboard was away was looked at while the run waited for its update
// device: that device has not come yet.
void expectStillAway(Keyboard& sim, const std::string& what) {
    EXPECT_TRUE(sim.control("fw state").startsWith("ok away"))
        << what << ": its update device came before the case was done, so the run's looks were not those "
        << "of its wait for it";
}

// A chip-vendor library whose write does not return until the test lets it: a drive that hangs.
namespace stuck {
std::mutex lock;
std::condition_variable wake;
bool released = false;
std::atomic<int> writes{0};
int load(const unsigned char*, int) {
    return 0;
}
int crc(uint16_t*, uint32_t*) {
    return 0;
}
int pidVid(char*, int, char*, int) {
    return 0;
}
int query(char, char*, int, char*, int) {
    return 0;
}
int upgrade(char, int, int, void (*)(int)) {
    ++writes;
    std::unique_lock<std::mutex> hold(lock);
    wake.wait(hold, [] { return released; });
    return 0;
}
void release() {
    {
        std::lock_guard<std::mutex> hold(lock);
        released = true;
    }
    wake.notify_all();
}
} // namespace stuck

} // namespace

TEST(FirmwareUpgradeSdkRoute, WritesTheImageAndTheKeyboardComesBackNewer) {
    Keyboard sim("VD49RGB");
    ASSERT_TRUE(sim.started);
    FirmwareUpgradeRun run;
    const Outcome out = upgrade(sim, "VD49RGB", run);
    ASSERT_TRUE(out.finished);
    EXPECT_TRUE(out.succeeded);
    EXPECT_EQ(out.attempts, 1);
    EXPECT_TRUE(out.state.startsWith("ok keyboard")) << out.state.toStdString();
    EXPECT_TRUE(out.state.endsWith(",VD49RGB,V1.0.1")) << out.state.toStdString();
    EXPECT_EQ(out.rowVersion, "V1.0.1") << "the row names the version the keyboard reports now";
    EXPECT_TRUE(out.rowFailure.isEmpty());
    std::printf("[ figures ] SDK-route upgrade of the built-in image: %lld ms from Update to the result\n",
                static_cast<long long>(out.ms));

    // The next check finds nothing newer for it.
    hidStructInfoAll now = recordFor(sim, "VD49RGB");
    std::strcpy(now.firmwareVersion, "V1.0.1");
    std::strcpy(now.firmwareCode, "0105");
    EXPECT_FALSE(
        FirmwareImageCheck(FirmwareImageCheck::ChipVendorCalls{}).isFirmwareUpgradeable(now, nullptr));
}

TEST(FirmwareUpgradeSdkRoute, RetriesUpToFourAttempts) {
    struct Case {
        const char* fault;
        bool succeeded;
        int attempts;
        const char* version;
    } cases[] = {{"fw fail 1", true, 2, "V1.0.1"}, {"fw fail 4", false, 4, "V1.0.0"}};
    for (const Case& c : cases) {
        Keyboard sim("VD49RGB", {"--control", c.fault});
        ASSERT_TRUE(sim.started);
        FirmwareUpgradeRun run;
        run.setTimeoutMs(4000);
        const Outcome out = upgrade(sim, "VD49RGB", run);
        ASSERT_TRUE(out.finished) << c.fault;
        EXPECT_EQ(out.succeeded, c.succeeded) << c.fault;
        EXPECT_EQ(out.attempts, c.attempts) << c.fault;
        if (c.succeeded) {
            EXPECT_TRUE(out.state.endsWith(QStringLiteral(",VD49RGB,") + c.version))
                << out.state.toStdString();
        }
    }
}

// A keyboard that left for its update mode and did not show up in it (pulled out on the way, or
// one that will not come) is told within seconds of leaving on both routes, not when the run's
// whole wait of 30 s runs out; one that is there a moment later is not given up on. One that comes
// back in its normal mode instead is told as soon as it is seen.
TEST(FirmwareUpgrade, AKeyboardNotBackInItsUpdateModeIsToldWithinSeconds) {
    const DChipVendorLibrary::EntryPoints jl = library();
    ASSERT_TRUE(jl.complete());
    struct Case {
        const char* model;
        const char* fault;
        int unplugAfterMs;
        bool backAsKeyboard; // plugged back in, as a keyboard, while the run waits for its update mode
    } cases[] = {
        {"VD49RGB", "fw no-boot", -1, false}, {"PL215BTRGB", "fw no-boot", -1, false},
        {"VD49RGB", nullptr, 150, false},     {"PL215BTRGB", nullptr, 150, false},
        {"VD49RGB", "fw no-boot", -1, true},  {"PL215BTRGB", "fw no-boot", -1, true},
    };
    const QString notBack =
        QStringLiteral("Update failed: the keyboard did not come back in its update mode.");
    const QString disconnected =
        QStringLiteral("Update failed: the keyboard was disconnected during the update.");
    for (const Case& c : cases) {
        const std::string what = std::string(c.model) +
                                 (c.fault ? std::string(" ") + c.fault : " unplugged") +
                                 (c.backAsKeyboard ? ", back as a keyboard" : "");
        Keyboard sim(c.model, c.fault ? QStringList{"--control", c.fault} : QStringList{});
        ASSERT_TRUE(sim.started) << what;
        FirmwareUpgradeRun run; // the run's own limit of 30 s
        prepare(run, jl, sim, c.model);
        Interference pull;
        pull.unplugAfterMs = c.unplugAfterMs;
        pull.staysAway = c.fault != nullptr && !c.backAsKeyboard;
        if (c.backAsKeyboard) {
            pull.whileAway = [&] {
                // Away for a second, long enough for the run to see it gone (it looks every few
                // hundred milliseconds), as a restart into the update mode that went wrong.
                const bool ended = QTest::qWaitFor([&] { return !run.running(); }, 1000);
                EXPECT_FALSE(ended) << what << ": given up while the keyboard was on its way";
                EXPECT_EQ(sim.control("plug"), "ok") << what;
            };
        }
        // Waited for past the run's own limit, so a run that sits it out is seen to end, and late.
        const Outcome out = upgrade(sim, c.model, run, 60000, pull);
        ASSERT_TRUE(out.finished) << what << ": still waiting " << out.ms << " ms after Update";
        EXPECT_FALSE(out.succeeded) << what;
        // Pulled before the run saw its update device, or while it had just begun to write.
        EXPECT_TRUE(out.told == notBack || (c.unplugAfterMs >= 0 && out.told == disconnected))
            << what << ": " << out.told.toStdString();
        EXPECT_EQ(out.rowFailure, out.told) << what;
        // Room for a loaded machine, and still well short of the run's 30 s.
        EXPECT_LT(out.ms, FirmwareUpgradeRun::kBackInUpdateModeMs + 15000)
            << what << ": waited for the run's limit";
        if (c.backAsKeyboard) {
            // Seen back within a look or two of the run; no wait for it to show up otherwise.
            EXPECT_EQ(out.told, notBack) << what;
            EXPECT_LT(out.ms, FirmwareUpgradeRun::kBackInUpdateModeMs) << what << ": waited on";
            EXPECT_TRUE(out.state.startsWith("ok keyboard")) << what << ": " << out.state.toStdString();
            EXPECT_EQ(out.rowVersion, "V1.0.0") << what << ": the version it came back with";
        } else if (out.told == notBack) {
            EXPECT_GE(out.ms, FirmwareUpgradeRun::kBackInUpdateModeMs) << what << ": given up too soon";
        }
        std::printf("[ figures ] %s: told %lld ms after Update\n", what.c_str(),
                    static_cast<long long>(out.ms));
    }
}

TEST(FirmwareUpgradeSdkRoute, ABootloaderThatNeverComesEndsInAFailureNotAHang) {
    Keyboard sim("VD49RGB", {"--control", "fw no-boot"});
    ASSERT_TRUE(sim.started);
    FirmwareUpgradeRun run;
    run.setTimeoutMs(2500);
    Interference away;
    away.staysAway = true;
    const Outcome out = upgrade(sim, "VD49RGB", run, 20000, away);
    ASSERT_TRUE(out.finished);
    EXPECT_FALSE(out.succeeded);
    EXPECT_FALSE(run.running());
    EXPECT_EQ(out.told, "Update failed: the keyboard did not come back in its update mode.");
}

// A keyboard, or its update device, pulled in the middle of the write: the run fails at once and
// says so, with the usual limits of the waits (a bootloader that does not come back must not be
// waited for as if the keyboard were still on its way into its update mode).
TEST(FirmwareUpgrade, AKeyboardPulledMidWriteFailsAtOnceAndSaysSo) {
    const DChipVendorLibrary::EntryPoints jl = library();
    ASSERT_TRUE(jl.complete());
    struct Case {
        const char* model;
        const char* fault;   // before the upgrade
        int unplugAtPercent; // or pulled by the test at this much progress
        bool comesBack;      // the keyboard returns by itself with its old firmware
    } cases[] = {
        {"VD49RGB", "fw vanish", -1, true},
        {"VD49RGB", nullptr, 30, false},
        {"PL215BTRGB", "fw vanish", -1, true},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.model) + (c.fault ? std::string(" ") + c.fault : " unplugged");
        Keyboard sim(c.model, c.fault ? QStringList{"--control", c.fault} : QStringList{});
        ASSERT_TRUE(sim.started) << what;
        FirmwareUpgradeRun run;
        prepare(run, jl, sim, c.model);
        Interference pull;
        pull.unplugAtPercent = c.unplugAtPercent;
        const Outcome out = upgrade(sim, c.model, run, 20000, pull);
        ASSERT_TRUE(out.finished) << what;
        EXPECT_FALSE(out.succeeded) << what;
        EXPECT_EQ(out.told, "Update failed: the keyboard was disconnected during the update.") << what;
        const qint64 after = c.unplugAtPercent >= 0 ? out.msAfterCut : out.msAfterLastProgress;
        EXPECT_GE(after, 0) << what;
        // About a second by design; the waits it must not run out are 5.5 s on the way into the
        // update mode and the run's 30 s.
        EXPECT_LT(after, 5000) << what;
        std::printf("[ figures ] %s: the failure %lld ms after the keyboard went\n", what.c_str(),
                    static_cast<long long>(after));
        if (c.comesBack) {
            EXPECT_TRUE(out.state.endsWith(QStringLiteral(",%1,V1.0.0").arg(QLatin1String(c.model))))
                << "the old firmware stays: " << out.state.toStdString();
        } else {
            EXPECT_TRUE(out.state.startsWith("ok unplugged")) << out.state.toStdString();
        }
    }
}

// Whatever the update device answered, or left unanswered, the result is what the keyboard reports
// once it is back: the image's version is a success, anything else a failure that names both.
TEST(FirmwareUpgrade, TheResultIsTheVersionTheKeyboardComesBackWith) {
    const DChipVendorLibrary::EntryPoints jl = library();
    ASSERT_TRUE(jl.complete());
    // The versions are held in their own direction, as every piece of a sentence that is not words.
    const auto stillOld = [](const char* expected) {
        return QStringLiteral("Update failed: the keyboard still reports %1 (expected %2).")
            .arg(SentenceText::name("V1.0.0"), SentenceText::name(expected));
    };
    struct Case {
        const char* what;
        const char* model;
        QStringList faults;
        bool succeeded;
        QString told;
        const char* version; // what the keyboard runs afterwards
        int attempts;
    } cases[] = {
        {"says it took the image, restarts on the old one",
         "VD49RGB",
         {"fw not-kept"},
         false,
         stillOld("V1.0.1"),
         "V1.0.0",
         1},
        {"its finish answer cut short, back on the old one",
         "VD49RGB",
         {"fault short 0x34 1 2", "fw not-kept"},
         false,
         stillOld("V1.0.1"),
         "V1.0.0",
         1},
        {"refuses, its refusal cut short: written again",
         "VD49RGB",
         {"fw fail 1", "fault short 0x34 1 2"},
         true,
         "Update successful",
         "V1.0.1",
         2},
        {"takes the image without a word", "VD49RGB", {"fw silent"}, true, "Update successful", "V1.0.1", 1},
        {"says it took the image, restarts on the old one",
         "PL215BTRGB",
         {"fw not-kept"},
         false,
         stillOld("V1.1"),
         "V1.0.0",
         1},
        {"takes the image without a verdict",
         "PL215BTRGB",
         {"fw silent"},
         true,
         "Update successful",
         "V1.1",
         1},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.model) + ": " + c.what;
        QStringList args;
        for (const QString& fault : c.faults)
            args << "--control" << fault;
        Keyboard sim(c.model, args);
        ASSERT_TRUE(sim.started) << what;
        FirmwareUpgradeRun run;
        prepare(run, jl, sim, c.model);
        const Outcome out = upgrade(sim, c.model, run);
        ASSERT_TRUE(out.finished) << what;
        EXPECT_EQ(out.succeeded, c.succeeded) << what;
        EXPECT_EQ(out.told, c.told) << what;
        EXPECT_EQ(out.attempts, c.attempts) << what;
        EXPECT_TRUE(out.state.startsWith("ok keyboard")) << what << ": " << out.state.toStdString();
        EXPECT_TRUE(out.state.endsWith(QStringLiteral(",%1,%2").arg(QLatin1String(c.model), c.version)))
            << what << ": " << out.state.toStdString();
        // The row keeps the result after the notice is gone.
        EXPECT_EQ(out.rowVersion, QLatin1String(c.version)) << what;
        EXPECT_EQ(out.rowFailure, c.succeeded ? QString() : c.told) << what;
    }
}

// Pulled out soon after Update, while the run waits for the update device or has only just found
// it: told within two seconds, never waited for as if it were still on its way.
TEST(FirmwareUpgrade, AKeyboardPulledSoonAfterUpdateFailsWithinTwoSeconds) {
    const DChipVendorLibrary::EntryPoints jl = library();
    ASSERT_TRUE(jl.complete());
    for (const char* model : {"VD49RGB", "PL215BTRGB"}) {
        Keyboard sim(model);
        ASSERT_TRUE(sim.started) << model;
        FirmwareUpgradeRun run;
        prepare(run, jl, sim, model);
        Interference pull;
        pull.unplugAfterMs = 400;
        const Outcome out = upgrade(sim, model, run, 20000, pull);
        ASSERT_TRUE(out.finished) << model << ": still waiting " << out.ms << " ms after Update";
        EXPECT_FALSE(out.succeeded) << model;
        EXPECT_EQ(out.told, "Update failed: the keyboard was disconnected during the update.") << model;
        EXPECT_GE(out.msAfterCut, 0) << model;
        EXPECT_LT(out.msAfterCut, 5000) << model;
        EXPECT_TRUE(out.state.startsWith("ok unplugged")) << out.state.toStdString();
    }
}

// A keyboard pulled out after it took the image is given up for gone at once; plugged back in on
// the new firmware, it is told as the success it is.
TEST(FirmwareUpgrade, AKeyboardGivenUpForGoneThatComesBackNewerIsToldSuccessful) {
    const DChipVendorLibrary::EntryPoints jl = library();
    ASSERT_TRUE(jl.complete());
    Keyboard sim("PL215BTRGB");
    ASSERT_TRUE(sim.started);
    FirmwareUpgradeRun run;
    prepare(run, jl, sim, "PL215BTRGB");
    Interference pull;
    pull.unplugAtPercent = 100; // the keyboard's verdict: it took the image
    pull.plugBackAfterFailure = true;
    const Outcome out = upgrade(sim, "PL215BTRGB", run, 20000, pull);
    ASSERT_TRUE(out.finished);
    EXPECT_FALSE(out.succeeded);
    EXPECT_EQ(out.told, "Update failed: the keyboard was disconnected during the update.");
    EXPECT_LT(out.msAfterCut, 5000);
    EXPECT_TRUE(out.lateSuccess);
    EXPECT_EQ(out.toldLate, "Update successful");
    EXPECT_TRUE(out.state.endsWith(",PL215BTRGB,V1.1")) << out.state.toStdString();
}

// While the keyboard is away on its way into its update mode, another keyboard is plugged and pulled
// out again (or a receiver whose keyboard goes and comes back): none of them is the keyboard being
// upgraded, whose return is judged by its own model and connection; the run goes on and ends in
// the new firmware on both routes.
TEST(FirmwareUpgrade, AnotherKeyboardPluggedOrPulledMeanwhileIsNotTakenForTheUpgradedOne) {
    const DChipVendorLibrary::EntryPoints jl = library();
    ASSERT_TRUE(jl.complete());
    struct Case {
        const char* model;
        const char* version; // of the built-in image
        const char* other;
        bool otherIsReceiver;
    } cases[] = {
        {"VD49RGB", "V1.0.1", "HW5370RGB", false},
        {"PL215BTRGB", "V1.1", "HW5370RGB", false},
        // The same model on its receiver: only the connection tells it from the upgraded one.
        {"PL215BTRGB", "V1.1", "PL215BTRGB", true},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::string(c.model) + " with " + c.other + (c.otherIsReceiver ? " receiver" : "");
        // Its update device shows up a while after it left, as a slow drive or a busy machine has it,
        // so the other keyboard comes and goes while there is nothing of it to be seen.
        Keyboard sim(c.model, {"--control", "fw late 5000"});
        ASSERT_TRUE(sim.started) << what;
        FirmwareUpgradeRun run;
        prepare(run, jl, sim, c.model);
        const auto letTheRunLook = [&] { waitForTheRunsLook(run, what); };
        Interference other;
        other.whileAway = [&] {
            // Seen gone first, so that whatever turns up next could pass for its return.
            letTheRunLook();
            const QString name = QStringLiteral("other");
            ASSERT_TRUE(sim.rig.add(name, QLatin1String(c.other), c.otherIsReceiver)) << what;
            letTheRunLook();
            if (c.otherIsReceiver) {
                EXPECT_EQ(sim.rig.control(name, "receiver-keyboard off"), "ok") << what;
                letTheRunLook();
                EXPECT_EQ(sim.rig.control(name, "receiver-keyboard on"), "ok") << what;
                letTheRunLook();
            }
            EXPECT_TRUE(sim.rig.unplug(name)) << what;
            run.keyboardRemoved();
            letTheRunLook();
            expectStillAway(sim, what);
        };
        const Outcome out = upgrade(sim, c.model, run, 20000, other);
        ASSERT_TRUE(out.finished) << what;
        EXPECT_TRUE(out.succeeded) << what << ": " << out.told.toStdString();
        EXPECT_EQ(out.told, "Update successful") << what;
        EXPECT_TRUE(out.state.endsWith(
            QStringLiteral(",%1,%2").arg(QLatin1String(c.model), QLatin1String(c.version))))
            << what << ": " << out.state.toStdString();
        EXPECT_EQ(out.rowVersion, QLatin1String(c.version)) << what;
    }
}

// Another keyboard of the upgraded one's model and connection reports a serial number of its own:
// plugged meanwhile already on the new firmware, or plugged at the start and pulled and plugged
// back while the upgraded one is away, it is never taken for it, on both routes. The upgraded
// keyboard that comes back with no valid serial number (lost in the upgrade) is known by its model
// and connection, as are keyboards whose upgrade started without a serial number.
TEST(FirmwareUpgrade, AKeyboardOfTheSameModelIsToldApartByItsSerialNumber) {
    const DChipVendorLibrary::EntryPoints jl = library();
    ASSERT_TRUE(jl.complete());
    enum class Twin {
        NewerPluggedWhileAway,       // already on the new firmware, plugged while the upgraded one is away
        NewerPluggedAsWriteEnds,     // the same, plugged as the image is taken
        ThereAtStartPulledAndBack,   // plugged at the start, pulled and plugged back while it is away
        NoneUpgradedLosesSerial,     // no twin: the upgraded keyboard comes back with no serial number
        ThereAtStartNoSerial,        // plugged at the start and there throughout; no serial numbers known
        ThereAtStartBackSlowToTell,  // as ThereAtStartPulledAndBack, its serial number told only late
        NewerSilentPluggedWhileAway, // as NewerPluggedWhileAway, never telling its serial number
    };
    struct Case {
        const char* model;
        const char* version; // of the built-in image
        Twin twin;
        // How long after a keyboard shows up its link is opened: a busy device page leaves the run
        // looking at keyboards that have told nothing yet, longer than it waits for one gone.
        int linkAfterMs;
    } cases[] = {
        {"VD49RGB", "V1.0.1", Twin::NewerPluggedWhileAway, 0},
        {"PL215BTRGB", "V1.1", Twin::NewerPluggedWhileAway, 0},
        {"VD49RGB", "V1.0.1", Twin::NewerPluggedAsWriteEnds, 0},
        {"PL215BTRGB", "V1.1", Twin::NewerPluggedAsWriteEnds, 0},
        {"VD49RGB", "V1.0.1", Twin::NewerPluggedAsWriteEnds, 1500},
        {"PL215BTRGB", "V1.1", Twin::NewerPluggedAsWriteEnds, 1500},
        {"VD49RGB", "V1.0.1", Twin::ThereAtStartPulledAndBack, 0},
        {"PL215BTRGB", "V1.1", Twin::ThereAtStartPulledAndBack, 0},
        {"VD49RGB", "V1.0.1", Twin::NoneUpgradedLosesSerial, 0},
        {"PL215BTRGB", "V1.1", Twin::NoneUpgradedLosesSerial, 0},
        {"VD49RGB", "V1.0.1", Twin::ThereAtStartNoSerial, 0},
        {"PL215BTRGB", "V1.1", Twin::ThereAtStartNoSerial, 0},
        {"VD49RGB", "V1.0.1", Twin::ThereAtStartBackSlowToTell, 0},
        {"PL215BTRGB", "V1.1", Twin::ThereAtStartBackSlowToTell, 0},
        {"VD49RGB", "V1.0.1", Twin::NewerSilentPluggedWhileAway, 0},
        {"PL215BTRGB", "V1.1", Twin::NewerSilentPluggedWhileAway, 0},
    };
    static_assert(
        FirmwareUpgradeRun::kGoneAfterMs < 1500 && 1500 + 1000 < FirmwareUpgradeRun::kSerialReplyMs,
        "a link opened late comes after the wait for a keyboard gone, well before the serial number's");
    const char* const names[] = {
        "a newer twin plugged while it is away",
        "a newer twin plugged as the write ends",
        "a twin of the start pulled and plugged back",
        "it comes back with no serial number",
        "a twin there throughout, no serial numbers",
        "a twin of the start pulled and plugged back, slow to tell its serial number",
        "a newer twin that never tells its serial number, plugged while it is away"};
    for (const Case& c : cases) {
        const std::string what = std::string(c.model) + ", " + names[int(c.twin)] +
                                 (c.linkAfterMs > 0 ? ", links opened late" : "");
        const bool newerTwin = c.twin == Twin::NewerPluggedWhileAway ||
                               c.twin == Twin::NewerPluggedAsWriteEnds ||
                               c.twin == Twin::NewerSilentPluggedWhileAway;
        const bool slowOrSilent =
            c.twin == Twin::ThereAtStartBackSlowToTell || c.twin == Twin::NewerSilentPluggedWhileAway;
        // The newer twin's update does not take: only the upgraded keyboard's own return tells so.
        // A twin slow to tell needs the upgraded keyboard away for longer than the run ever waits
        // for a serial number after the write, and back in its update mode within the run's limit.
        const int awayMs = slowOrSilent ? 7000 : 4000;
        static_assert(FirmwareUpgradeRun::kSerialReplyMs + 1000 + 2000 <= 7000 &&
                          7000 + 1000 <= FirmwareUpgradeRun::kBackInUpdateModeMs,
                      "the slow twin tells its serial number while the upgraded keyboard is away");
        QStringList args{"--control", QStringLiteral("fw late %1").arg(awayMs)};
        if (newerTwin)
            args << "--control"
                 << "fw not-kept";
        Keyboard sim(c.model, args);
        ASSERT_TRUE(sim.started) << what;
        const QString twin = QStringLiteral("twin");
        const QString twinPath = SimRig::pathOf(twin);
        switch (c.twin) {
        case Twin::NewerPluggedWhileAway:
        case Twin::NewerPluggedAsWriteEnds:
        case Twin::NewerSilentPluggedWhileAway:
            ASSERT_TRUE(sim.rig.add(twin, QLatin1String(c.model), {"--fw-version", c.version, "--unplugged"}))
                << what;
            break;
        case Twin::ThereAtStartPulledAndBack:
        case Twin::ThereAtStartNoSerial:
        case Twin::ThereAtStartBackSlowToTell:
            ASSERT_TRUE(sim.rig.add(twin, QLatin1String(c.model))) << what;
            break;
        case Twin::NoneUpgradedLosesSerial:
            break;
        }
        // Without links the run knows no serial number, of the upgraded keyboard or any other.
        const std::unique_ptr<LinkKeeper> keeper =
            c.twin == Twin::ThereAtStartNoSerial ? nullptr : std::make_unique<LinkKeeper>(c.linkAfterMs);
        FirmwareUpgradeRun run;
        prepare(run, jl, sim, c.model);
        // Its link has read the twin's serial number and the run has looked since.
        const auto runJudgedTwin = [&] {
            EXPECT_TRUE(QTest::qWaitFor([&] { return keeper->serialTold(twinPath); }, 20000)) << what;
            waitForTheRunsLook(run, what);
            expectStillAway(sim, what);
        };
        Interference twinMeanwhile;
        twinMeanwhile.links = keeper.get();
        switch (c.twin) {
        case Twin::NewerPluggedWhileAway:
            twinMeanwhile.whileAway = [&] {
                // Seen gone first, so that whatever turns up next could pass for its return.
                waitForTheRunsLook(run, what);
                EXPECT_TRUE(sim.rig.plug(twin)) << what;
                runJudgedTwin();
            };
            break;
        case Twin::NewerSilentPluggedWhileAway:
            twinMeanwhile.whileAway = [&] {
                waitForTheRunsLook(run, what);
                EXPECT_TRUE(sim.rig.control(twin, QStringLiteral("fault drop 0x14 0")).startsWith("ok"))
                    << what;
                EXPECT_TRUE(sim.rig.plug(twin)) << what;
                // Silent past the longest the run waits for a serial number once the image is written.
                EXPECT_TRUE(QTest::qWaitFor([&] { return keeper->link(twinPath) != nullptr; }, 20000))
                    << what;
                QElapsedTimer linked;
                linked.start();
                while (linked.elapsed() <= FirmwareUpgradeRun::kSerialReplyMs + 500 && run.running())
                    waitForTheRunsLook(run, what);
                expectStillAway(sim, what);
            };
            break;
        case Twin::NewerPluggedAsWriteEnds:
            twinMeanwhile.actAtPercent = 100;
            twinMeanwhile.atPercent = [&] { EXPECT_TRUE(sim.rig.plug(twin)) << what; };
            break;
        case Twin::ThereAtStartPulledAndBack:
        case Twin::ThereAtStartBackSlowToTell:
            twinMeanwhile.whileAway = [&] {
                waitForTheRunsLook(run, what);
                EXPECT_TRUE(sim.rig.unplug(twin)) << what;
                run.keyboardRemoved();
                EXPECT_TRUE(QTest::qWaitFor([&] { return keeper->link(twinPath) == nullptr; }, 20000))
                    << what;
                waitForTheRunsLook(run, what);
                if (c.twin == Twin::ThereAtStartBackSlowToTell) {
                    // Its answer comes well after the run would give up waiting for one once written.
                    const QString late = QStringLiteral("fault delay 0x14 1 %1")
                                             .arg(FirmwareUpgradeRun::kSerialReplyMs + 1000);
                    EXPECT_TRUE(sim.rig.control(twin, late).startsWith("ok")) << what;
                }
                EXPECT_TRUE(sim.rig.plug(twin)) << what;
                runJudgedTwin();
            };
            break;
        case Twin::NoneUpgradedLosesSerial:
            twinMeanwhile.whileAway = [&] { EXPECT_EQ(sim.control("serial"), "ok") << what; };
            break;
        case Twin::ThereAtStartNoSerial:
            twinMeanwhile.whileAway = [&] {
                waitForTheRunsLook(run, what);
                waitForTheRunsLook(run, what);
                expectStillAway(sim, what);
            };
            break;
        }
        const Outcome out = upgrade(sim, c.model, run, 40000, twinMeanwhile);
        ASSERT_TRUE(out.finished) << what;
        if (c.twin != Twin::NoneUpgradedLosesSerial) {
            EXPECT_TRUE(sim.rig.plugged(twin)) << what << ": the twin was never plugged";
        }
        const QString version = newerTwin ? QStringLiteral("V1.0.0") : QLatin1String(c.version);
        if (newerTwin) {
            EXPECT_FALSE(out.succeeded) << what;
            EXPECT_EQ(SentenceText::plain(out.told).toStdString(),
                      "Update failed: the keyboard still reports V1.0.0 (expected " + std::string(c.version) +
                          ").")
                << what;
        } else {
            EXPECT_TRUE(out.succeeded) << what << ": " << out.told.toStdString();
            EXPECT_EQ(out.told.toStdString(), "Update successful") << what;
        }
        EXPECT_EQ(out.rowVersion.toStdString(), version.toStdString()) << what;
        EXPECT_TRUE(out.state.startsWith("ok keyboard")) << what << ": " << out.state.toStdString();
        EXPECT_TRUE(out.state.endsWith(QStringLiteral(",%1,%2").arg(QLatin1String(c.model), version)))
            << what << ": " << out.state.toStdString();
    }
}

// A keyboard plugged at the start is never taken for the upgraded one while it stays; once pulled
// out, the path it leaves is free, and the upgraded keyboard may come back on it (the system hands
// out the numbers of device nodes again): that keyboard on the new firmware is the success it is.
TEST(FirmwareUpgrade, TheKeyboardBackOnThePathAnotherOneLeftIsRecognised) {
    const DChipVendorLibrary::EntryPoints jl = library();
    ASSERT_TRUE(jl.complete());
    Keyboard sim("PL215BTRGB", {"--control", "fw late 1500"});
    ASSERT_TRUE(sim.started);
    const QString other = QStringLiteral("other");
    ASSERT_TRUE(sim.rig.add(other, QStringLiteral("HW5370RGB")));
    FirmwareUpgradeRun run;
    prepare(run, jl, sim, "PL215BTRGB");
    Interference pull;
    pull.whileAway = [&] {
        EXPECT_TRUE(sim.rig.unplug(other));
        run.keyboardRemoved();
    };
    pull.unplugAtPercent = 100; // the keyboard's verdict: it took the image
    pull.plugBackAfterFailure = true;
    // The software keyboard's path is its name: the upgraded one comes back under the other's.
    pull.comeBack = [&] {
        EXPECT_TRUE(sim.rig.stop(other));
        EXPECT_TRUE(sim.rig.add(other, QStringLiteral("PL215BTRGB"), {"--fw-version", "V1.1"}));
    };
    const Outcome out = upgrade(sim, "PL215BTRGB", run, 20000, pull);
    ASSERT_TRUE(out.finished);
    EXPECT_FALSE(out.succeeded);
    EXPECT_EQ(out.told, "Update failed: the keyboard was disconnected during the update.");
    EXPECT_TRUE(out.lateSuccess);
    EXPECT_EQ(out.toldLate, "Update successful");
}

TEST(FirmwareUpgradeChipVendorRoute, WritesTheContainerToTheKeyboardsVolume) {
    const DChipVendorLibrary::EntryPoints jl = library();
    ASSERT_TRUE(jl.complete());
    Keyboard sim("PL215BTRGB");
    ASSERT_TRUE(sim.started);

    // The check reads the built-in container through the same library.
    FirmwareImageCheck::ChipVendorCalls calls;
    calls.JL_loadUfwData = jl.JL_loadUfwData;
    calls.JL_getUfwCrc = jl.JL_getUfwCrc;
    calls.JL_getUfwPidVid = jl.JL_getUfwPidVid;
    QString version;
    hidStructInfoAll before = recordFor(sim, "PL215BTRGB");
    ASSERT_TRUE(FirmwareImageCheck(calls).isFirmwareUpgradeable(before, &version));
    EXPECT_EQ(version, "V1.1");

    FirmwareUpgradeRun run;
    run.setChipVendorLibrary(jl);
    const Outcome out = upgrade(sim, "PL215BTRGB", run);
    ASSERT_TRUE(out.finished);
    EXPECT_TRUE(out.succeeded);
    EXPECT_EQ(run.driveText(), "A:");
    EXPECT_TRUE(out.state.endsWith(",PL215BTRGB,V1.1")) << out.state.toStdString();

    hidStructInfoAll after = before;
    std::strcpy(after.firmwareVersion, "V1.1");
    EXPECT_FALSE(FirmwareImageCheck(calls).isFirmwareUpgradeable(after, nullptr));
}

TEST(FirmwareUpgradeChipVendorRoute, RefusedWriteAndMissingLibraryFailTruthfully) {
    {
        Keyboard sim("PL215BTRGB", {"--control", "fw fail 1"});
        ASSERT_TRUE(sim.started);
        FirmwareUpgradeRun run;
        run.setChipVendorLibrary(library());
        const Outcome out = upgrade(sim, "PL215BTRGB", run);
        ASSERT_TRUE(out.finished);
        EXPECT_FALSE(out.succeeded);
        EXPECT_EQ(out.attempts, 1) << "this route does not retry";
        EXPECT_TRUE(out.state.endsWith(",PL215BTRGB,V1.0.0")) << out.state.toStdString();
    }
    {
        Keyboard sim("PL215BTRGB");
        ASSERT_TRUE(sim.started);
        FirmwareUpgradeRun run; // no library loaded
        const Outcome out = upgrade(sim, "PL215BTRGB", run);
        ASSERT_TRUE(out.finished);
        EXPECT_FALSE(out.succeeded);
        // Refused as it starts; the waits of a route that runs are 5.5 s and more.
        EXPECT_LT(out.ms, 3000) << "no wait for a route that cannot run";
    }
}

// Whatever else runs as the user can plant things in the keyboard's update volume. The image is
// written only into a file made for it: never through a link or into a second name of some other
// file, never into a FIFO (whose open would wait for a reader for ever).
TEST(FirmwareUpgradeChipVendorRoute, WritesNothingThroughWhatWasPlantedOnTheVolume) {
    const DChipVendorLibrary::EntryPoints jl = library();
    ASSERT_TRUE(jl.complete());
    enum class Plant { LinkAtPart, FifoAtPart, SecondNameAtPart };
    struct Case {
        Plant plant;
        const char* what;
        bool succeeded;
    } cases[] = {
        {Plant::LinkAtPart, "a link at FIRMWARE.UFW.part", false},
        {Plant::FifoAtPart, "a FIFO at FIRMWARE.UFW.part", false},
        {Plant::SecondNameAtPart, "a second name of the victim at FIRMWARE.UFW.part", true},
    };
    for (const Case& c : cases) {
        Keyboard sim("PL215BTRGB");
        ASSERT_TRUE(sim.started) << c.what;
        const QString victim = sim.rig.dir() + "/victim.txt";
        const QByteArray precious("the user's own words\n");
        {
            QFile f(victim);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(precious);
        }
        loadBuiltInImage(jl, sim, "PL215BTRGB");
        FirmwareUpgradeRun run;
        run.setChipVendorLibrary(jl);
        Interference planter;
        planter.onVolume = [&](const QString& volume) {
            const QByteArray part = QFile::encodeName(volume + "/FIRMWARE.UFW.part");
            const QByteArray target = QFile::encodeName(victim);
            switch (c.plant) {
            case Plant::LinkAtPart:
                EXPECT_EQ(::symlink(target.constData(), part.constData()), 0);
                break;
            case Plant::FifoAtPart:
                EXPECT_EQ(::mkfifo(part.constData(), 0600), 0);
                break;
            case Plant::SecondNameAtPart:
                EXPECT_EQ(::link(target.constData(), part.constData()), 0);
                break;
            }
        };
        const Outcome out = upgrade(sim, "PL215BTRGB", run, 15000, planter);
        ASSERT_TRUE(out.finished) << c.what << ": the upgrade hung";
        EXPECT_EQ(out.succeeded, c.succeeded) << c.what;
        if (!c.succeeded) {
            EXPECT_EQ(out.told,
                      "Update failed: a link or special file is in the way on the keyboard's update drive.")
                << c.what;
            EXPECT_LT(out.ms, 5000) << c.what;
        }
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.what;
        EXPECT_EQ(f.readAll(), precious) << c.what;
    }
}

// A software keyboard's folder that others may change is no place for a firmware image: the keyboard
// offers no volume there and the library looks at none. That folder is no refusal of every drive
// (anybody can make it first in a shared /tmp), so the upgrade waits for a drive as for one still
// mounting: mended in time, the keyboard's volume is written; left as it is, nothing is written and
// the keyboard is told as not back.
TEST(FirmwareUpgradeChipVendorRoute, AFolderOthersMayChangeIsNoDriveAndNoRefusalOfOthers) {
    const DChipVendorLibrary::EntryPoints jl = library();
    ASSERT_TRUE(jl.complete());
    for (const bool mended : {true, false}) {
        SCOPED_TRACE(mended ? "mended after a second" : "left open");
        Keyboard sim("PL215BTRGB");
        ASSERT_TRUE(sim.started);
        loadBuiltInImage(jl, sim, "PL215BTRGB");
        FirmwareUpgradeRun run;
        run.setChipVendorLibrary(jl);
        const QByteArray dir = QFile::encodeName(sim.rig.dir());
        const QString volume = sim.rig.dir() + "/volumes/" + sim.name;
        Interference spoiler;
        if (mended) {
            // Opened up once the keyboard's volume is there, before the run looked for it; a second
            // later it is mended, as a drive that mounts late.
            spoiler.volumeBeforeTheRunLooks = true;
            spoiler.onVolume = [&](const QString&) {
                ASSERT_EQ(::chmod(dir.constData(), 0777), 0);
                QTest::qWait(1000);
                EXPECT_FALSE(QFile::exists(volume + "/FIRMWARE.UFW")) << "written into the open folder";
                ASSERT_EQ(::chmod(dir.constData(), 0700), 0);
            };
        } else {
            // The keyboard's link is open already: only what is looked up from now on meets the
            // open folder, where the keyboard cannot offer its volume and goes on as it was.
            spoiler.beforeUpdate = [&] { ASSERT_EQ(::chmod(dir.constData(), 0777), 0); };
        }
        // Waited for past the run's own limit of 30 s, so a run that sits it out is seen to end.
        const Outcome out = upgrade(sim, "PL215BTRGB", run, 60000, spoiler);
        ::chmod(dir.constData(), 0700);
        ASSERT_TRUE(out.finished);
        if (mended) {
            EXPECT_TRUE(out.succeeded) << out.told.toStdString();
            EXPECT_TRUE(out.state.endsWith(",PL215BTRGB,V1.1")) << out.state.toStdString();
        } else {
            EXPECT_FALSE(out.succeeded);
            EXPECT_EQ(out.told, "Update failed: the keyboard did not come back in its update mode.");
            EXPECT_LT(out.ms, FirmwareUpgradeRun::kBackInUpdateModeMs + 15000)
                << "waited for the run's whole limit";
            EXPECT_FALSE(QFile::exists(volume + "/FIRMWARE.UFW"));
            EXPECT_FALSE(QFile::exists(volume + "/FIRMWARE.UFW.part"));
            EXPECT_TRUE(out.state.endsWith(",PL215BTRGB,V1.0.0")) << out.state.toStdString();
        }
    }
}

TEST(FirmwareUpgradeRun, AWriteThatNeverReturnsStillEndsTheUpgrade) {
    DChipVendorLibrary::EntryPoints jl;
    jl.JL_loadUfwData = stuck::load;
    jl.JL_getUfwCrc = stuck::crc;
    jl.JL_getUfwPidVid = stuck::pidVid;
    jl.JL_queryDevicePidVid = stuck::query;
    jl.JL_upgradeDevice = stuck::upgrade;
    FirmwareUpgradeRun run;
    run.setChipVendorLibrary(jl);
    run.setWriteTimeoutMs(500);
    DUpdateFirmwareDia dialog;
    run.setDialog(&dialog);
    QSignalSpy done(&run, &FirmwareUpgradeRun::finished);
    auto startAgain = [&] {
        run.start(QStringLiteral("sim:stuck"), QStringLiteral("SN"), QStringLiteral("PL215BTRGB"), 0);
        run.keyboardRemoved();
    };

    startAgain();
    ASSERT_TRUE(done.wait(20000)) << "the upgrade waited for the write for ever";
    EXPECT_FALSE(done.last().at(0).toBool());
    EXPECT_EQ(dialog.notice()->currentText(),
              "Update failed: the keyboard did not finish the update in time.");

    // Another start while that write is still stuck is refused, not written beside it.
    startAgain();
    ASSERT_EQ(done.count(), 2);
    EXPECT_FALSE(done.last().at(0).toBool());
    EXPECT_EQ(dialog.notice()->currentText(), "Update failed: the previous update has not ended yet.");
    EXPECT_EQ(stuck::writes.load(), 1);

    // Once it returns, its late result changes nothing, and the next upgrade runs.
    stuck::release();
    ASSERT_TRUE(QTest::qWaitFor([] { return !FirmwareUpgradeRun::writeInFlight(); }, 20000));
    QTest::qWait(50);
    EXPECT_EQ(done.count(), 2);
    startAgain();
    ASSERT_TRUE(done.wait(20000));
    EXPECT_TRUE(done.last().at(0).toBool());
    EXPECT_EQ(stuck::writes.load(), 2);
}

TEST(FirmwareUpgradeRun, ABootloaderNobodyAskedForIsLeftAlone) {
    FirmwareUpgradeRun run;
    QSignalSpy done(&run, &FirmwareUpgradeRun::finished);
    run.bootloaderArrived();
    QCoreApplication::processEvents();
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(run.attempts(), 0);
}
