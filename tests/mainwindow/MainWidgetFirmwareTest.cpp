// The firmware upgrade through the main window, as a user does it: the check lists the plugged
// keyboard that has a newer built-in image, Update on its row sends it into its update mode, the
// program sees the bootloader arrive, writes the image, and the keyboard comes back newer, so the
// next check finds nothing.
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DUpdateFirmwareDia.h"
#include "MainWindowTestEnv.h"
#include "SimKeyboardRig.h"
#include "UpdateFirmwareInfoItem.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>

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
