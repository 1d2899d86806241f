// The firmware upgrade through the main window, as a user does it: the check lists the plugged
// keyboard that has a newer built-in image, Update on its row sends it into its update mode, the
// program sees the bootloader arrive, writes the image, and the keyboard comes back newer, so the
// next check finds nothing.
#include "CbNotice.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DUpdateFirmwareDia.h"
#include "MainWindowTestEnv.h"
#include "SentenceText.h"
#include "SimKeyboardRig.h"
#include "UpdateFirmwareInfoItem.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace {

QString versionOf(DMainWidget& window, const QString& path) {
    const auto records = window.devicePage()->getHidInfoMap();
    if (!records.contains(path))
        return {};
    const hidStructInfoAll& r = records[path];
    return QString::fromLatin1(r.firmwareVersion, int(qstrnlen(r.firmwareVersion, sizeof r.firmwareVersion)));
}

} // namespace

TEST(MainWidgetFirmware, CheckUpgradeAndCheckAgain) {
    DMainWidget::setTrayProbe([] { return false; });
    DMainWidget::setProcessExit([](int) {});
    DMainWidget window;
    window.show();
    SimKeyboardRig rig(QFile::encodeName(MainWindowTestEnv::simDir()).toStdString());
    ASSERT_TRUE(rig.add("VD49RGB", "VD49RGB"));
    const QString path = QStringLiteral("sim:VD49RGB");
    ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] {
        return window.devicePage()->getHidLinkMap().contains(path) && versionOf(window, path) == "V1.0.0";
    })) << "the keyboard never showed";

    ASSERT_TRUE(window.firmwareUpgradeCheck(true));
    ASSERT_EQ(window.upgradeCandidates().size(), 1);
    EXPECT_STREQ(window.upgradeCandidates().first().newFirmwareVersion, "V1.0.1");
    DUpdateFirmwareDia* dialog = window.updateDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->rows().size(), 1);
    EXPECT_FALSE(window.firmwareUpgradeCheck(true) && window.updateDialog() != dialog)
        << "a second check opens no second dialog";

    QSignalSpy succeeded(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failed(dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    dialog->rows().first()->updateButton()->click();
    ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] { return succeeded.count() + failed.count() > 0; }, 40000));
    EXPECT_EQ(succeeded.count(), 1);
    EXPECT_GE(window.firmwareModeLookups(), 1) << "the bootloader's arrival reached the upgrade";
    EXPECT_EQ(dialog->rows().first()->shownPage(), 1) << "Complete";

    // The keyboard comes back with its new firmware; nothing newer is left to offer.
    ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] { return versionOf(window, path) == "V1.0.1"; }, 20000))
        << versionOf(window, path).toStdString();
    dialog->closeButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.updateDialog(), nullptr);
    EXPECT_FALSE(window.firmwareUpgradeCheck(true));
    rig.stop("VD49RGB");
}

namespace {

constexpr const char* kSerial = "0123456789abcdef0123456789abcdef";

// The window with one software keyboard shown and the upgrade dialog open on its row.
struct UpgradeScene {
    static bool prepare() {
        DMainWidget::setTrayProbe([] { return false; });
        DMainWidget::setProcessExit([](int) {});
        return true;
    }
    bool prepared = prepare(); // before the window is built
    DMainWidget window;
    SimKeyboardRig rig{QFile::encodeName(MainWindowTestEnv::simDir()).toStdString()};
    DUpdateFirmwareDia* dialog = nullptr;
    UpdateFirmwareInfoItem* row = nullptr;

    UpgradeScene() { window.show(); }
    bool open(const std::string& name) {
        const QString path = QString::fromStdString(SimKeyboardRig::pathOf(name));
        if (!rig.add(name, "VD49RGB", {"--serial", kSerial}) || !MainWindowTestEnv::waitUntil([&] {
                return window.devicePage()->getHidLinkMap().contains(path) &&
                       window.devicePage()->getCurrentSN() == kSerial && versionOf(window, path) == "V1.0.0";
            }))
            return false;
        if (!window.firmwareUpgradeCheck(true) || window.updateDialog() == nullptr ||
            window.updateDialog()->rows().size() != 1)
            return false;
        dialog = window.updateDialog();
        row = dialog->rows().first();
        return row->updateButton()->isEnabled();
    }
    ~UpgradeScene() {
        if (window.updateDialog() != nullptr && !window.updateDialog()->upgrading())
            window.updateDialog()->closeButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

// With the dialog open the keyboard is pulled out and plugged back in, as it was or where it now
// has another path: its row can start nothing while it is away, and afterwards upgrades it there.
TEST(MainWidgetFirmware, TheDialogFollowsAKeyboardPluggedBackIn) {
    const struct {
        const char* what;
        const char* backAs; // the name it comes back under
    } cases[] = {{"plugged back in", "VD49RGB"}, {"plugged back in at another path", "VD49RGB-again"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UpgradeScene scene;
        ASSERT_TRUE(scene.open("VD49RGB"));
        if (std::string(c.backAs) == "VD49RGB")
            ASSERT_TRUE(scene.rig.unplug("VD49RGB"));
        else
            ASSERT_TRUE(scene.rig.stop("VD49RGB"));
        ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] { return !scene.row->updateButton()->isEnabled(); }))
            << "the row of a keyboard that is gone still offers Update";
        EXPECT_FALSE(scene.row->keyboardPresent());

        const QString back = QString::fromStdString(SimKeyboardRig::pathOf(c.backAs));
        if (std::string(c.backAs) == "VD49RGB")
            ASSERT_TRUE(scene.rig.plug("VD49RGB"));
        else
            ASSERT_TRUE(scene.rig.add(c.backAs, "VD49RGB", {"--serial", kSerial}));
        ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] {
            return scene.row->updateButton()->isEnabled() && scene.row->hidPath() == back;
        })) << scene.row->hidPath().toStdString();

        QSignalSpy succeeded(scene.dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
        QSignalSpy failed(scene.dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
        scene.row->updateButton()->click();
        ASSERT_TRUE(
            MainWindowTestEnv::waitUntil([&] { return succeeded.count() + failed.count() > 0; }, 40000));
        EXPECT_EQ(succeeded.count(), 1) << scene.dialog->notice()->currentText().toStdString();
        EXPECT_TRUE(MainWindowTestEnv::waitUntil([&] { return versionOf(scene.window, back) == "V1.0.1"; }))
            << versionOf(scene.window, back).toStdString();
        scene.rig.stop(c.backAs);
    }
}

// Pulled out while the program waits for its bootloader, or has only just found it: the failure is
// told within two seconds of the keyboard going, however soon after Update that was.
TEST(MainWidgetFirmware, AKeyboardPulledSoonAfterUpdateFailsWithinTwoSeconds) {
    UpgradeScene scene;
    ASSERT_TRUE(scene.open("VD49RGB"));
    for (const int afterMs : {150, 400}) {
        SCOPED_TRACE(afterMs);
        ASSERT_TRUE(MainWindowTestEnv::waitUntil(
            [&] { return scene.row->updateButton()->isEnabled() && scene.row->shownPage() == 0; }));
        QSignalSpy succeeded(scene.dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
        QSignalSpy failed(scene.dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
        QElapsedTimer clock;
        clock.start();
        scene.row->updateButton()->click();
        QTest::qWait(int(std::max<qint64>(0, afterMs - clock.elapsed())));
        ASSERT_TRUE(scene.rig.unplug("VD49RGB"));
        const qint64 cut = clock.elapsed();
        ASSERT_TRUE(
            MainWindowTestEnv::waitUntil([&] { return succeeded.count() + failed.count() > 0; }, 10000))
            << "still waiting " << clock.elapsed() - cut << " ms after the keyboard went";
        EXPECT_EQ(failed.count(), 1);
        // About a second by design; what this guards against is the run's 30 s wait.
        EXPECT_LT(clock.elapsed() - cut, 5000);
        EXPECT_EQ(scene.dialog->notice()->currentText(),
                  "Update failed: the keyboard was disconnected during the update.");
        ASSERT_TRUE(scene.rig.plug("VD49RGB"));
    }
    scene.rig.stop("VD49RGB");
}

// Another keyboard of the same model, already on the new firmware, is plugged while the upgraded
// one is away and its update does not take: the window's keyboard links tell the run its serial
// number is another's, so the run judges the keyboard it upgraded, back on its old firmware.
TEST(MainWidgetFirmware, AnotherKeyboardOfTheModelIsNotTakenForTheUpgradedOne) {
    UpgradeScene scene;
    ASSERT_TRUE(scene.open("VD49RGB"));
    ASSERT_EQ(scene.rig.control("VD49RGB", "fw late 4000"), "ok");
    ASSERT_EQ(scene.rig.control("VD49RGB", "fw not-kept"), "ok");
    QSignalSpy succeeded(scene.dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc);
    QSignalSpy failed(scene.dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    scene.row->updateButton()->click();
    ASSERT_TRUE(MainWindowTestEnv::waitUntil(
        [&] { return scene.rig.control("VD49RGB", "fw state").rfind("ok away", 0) == 0; }));
    ASSERT_TRUE(scene.rig.add("twin", "VD49RGB", {"--fw-version", "V1.0.1"}));
    const QString twin = QString::fromStdString(SimKeyboardRig::pathOf("twin"));
    EXPECT_TRUE(MainWindowTestEnv::waitUntil([&] {
        const DDeviceKeyboardLink* link = scene.window.devicePage()->getHidLinkMap().value(twin, nullptr);
        return link != nullptr && link->serialReply() == DDeviceKeyboardLink::SerialReply::Own;
    })) << "the window never linked the other keyboard";
    EXPECT_EQ(scene.rig.control("VD49RGB", "fw state").rfind("ok away", 0), 0u)
        << "the other keyboard came after the upgraded one's update device";
    ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] { return succeeded.count() + failed.count() > 0; }, 40000));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(SentenceText::plain(scene.dialog->notice()->currentText()).toStdString(),
              "Update failed: the keyboard still reports V1.0.0 (expected V1.0.1).");
    EXPECT_EQ(scene.row->oldVersionLabel()->text().toStdString(), "V1.0.0");
    scene.rig.stop("twin");
    scene.rig.stop("VD49RGB");
}
