// Both upgrade routes end to end against the software keyboard: the row's Update sends it into its
// update mode, the run writes the image, and the keyboard comes back with the new firmware, or
// keeps its old one with a truthful failure.
#include "DChipVendorLibrary.h"
#include "DUpdateFirmwareDia.h"
#include "FirmwareImageCheck.h"
#include "FirmwareUpgradeRun.h"
#include "MainHidInterFace.h"
#include "SimRig.h"
#include "UpdateFirmwareInfoItem.h"
#include "dravik_sdk.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    bool finished = false;
    bool succeeded = false;
    int attempts = 0;
    qint64 ms = 0;
    QString state; // the software keyboard's "fw state" afterwards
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
Outcome upgrade(Keyboard& sim, const char* model, FirmwareUpgradeRun& run, int waitMs = 20000) {
    MainHidInterFace worker(0, QString::fromLatin1(model));
    EXPECT_EQ(worker.openPath(sim.hidPath()), 0);
    worker.start();
    DUpdateFirmwareDia dialog;
    QObject::connect(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, &run, &FirmwareUpgradeRun::start);
    run.setDialog(&dialog);
    UpdateFirmwareInfoItem* row = dialog.addRow(recordFor(sim, model), &worker, QStringLiteral("SN"));
    QSignalSpy done(&run, &FirmwareUpgradeRun::finished);
    QElapsedTimer clock;
    clock.start();
    row->updateButton()->click();
    // The main window tells the run when it sees the keyboard leave.
    QTest::qWait(100);
    run.keyboardRemoved();
    Outcome out;
    out.finished = done.count() > 0 || done.wait(waitMs);
    out.ms = clock.elapsed();
    if (out.finished)
        out.succeeded = done.first().at(0).toBool();
    out.attempts = run.attempts();
    worker.hidApi_Close(0);
    // The keyboard plugs back in shortly after its update mode ends.
    const bool back =
        QTest::qWaitFor([&] { return sim.control("fw state").startsWith("ok keyboard"); }, 3000);
    Q_UNUSED(back) // a keyboard that stays away is what some cases expect
    out.state = sim.control("fw state");
    return out;
}

DChipVendorLibrary::EntryPoints library() {
    return DChipVendorLibrary::load({QStringLiteral(CORVYN_JL_LIBRARY)});
}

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

TEST(FirmwareUpgradeSdkRoute, AVanishedOrMissingBootloaderEndsInAFailureNotAHang) {
    for (const char* fault : {"fw vanish", "fw no-boot"}) {
        Keyboard sim("VD49RGB", {"--control", fault});
        ASSERT_TRUE(sim.started);
        FirmwareUpgradeRun run;
        run.setTimeoutMs(2500);
        const Outcome out = upgrade(sim, "VD49RGB", run);
        ASSERT_TRUE(out.finished) << fault;
        EXPECT_FALSE(out.succeeded) << fault;
        EXPECT_FALSE(run.running());
        if (std::string(fault) == "fw vanish") {
            EXPECT_TRUE(out.state.endsWith(",VD49RGB,V1.0.0"))
                << "the old firmware stays: " << out.state.toStdString();
        }
    }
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
        const Outcome out = upgrade(sim, "PL215BTRGB", run, 2000);
        ASSERT_TRUE(out.finished);
        EXPECT_FALSE(out.succeeded);
        EXPECT_LT(out.ms, 1000) << "no wait for a route that cannot run";
    }
}

TEST(FirmwareUpgradeRun, ABootloaderNobodyAskedForIsLeftAlone) {
    FirmwareUpgradeRun run;
    QSignalSpy done(&run, &FirmwareUpgradeRun::finished);
    run.bootloaderArrived();
    QCoreApplication::processEvents();
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(run.attempts(), 0);
}
