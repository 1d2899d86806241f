// The device page's small parts: the battery gauge, the device-list tile, the profile menu, and the
// key-assignment page's ownership of the global hook.
#include "BatteryItem.h"
#include "DCustomKeysPage.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DProfileMenuToolWidget.h"
#include "WindowsHookInterface.h"

#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

hidStructInfoAll record(const char* product, const char* like, int online) {
    hidStructInfoAll r;
    std::strcpy(r.hidPath, "sim:kb1");
    std::strcpy(r.hidName, "T41RGB");
    std::strcpy(r.productName, product);
    std::strcpy(r.likeName, like);
    r.onlineStatus = online;
    return r;
}

QImage grabbed(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(BatteryItemTest, FillColourAndWidthFollowTheLevelBands) {
    struct Case {
        int value;
        QColor colour;
        int width;
    };
    const Case cases[] = {
        {0, QColor(255, 60, 0), 0},       {25, QColor(255, 60, 0), 6},     {26, QColor(200, 140, 0), 6},
        {50, QColor(200, 140, 0), 12},    {51, QColor(100, 150, 100), 12}, {99, QColor(100, 150, 100), 24},
        {100, QColor(100, 150, 100), 25}, {-5, QColor(100, 150, 100), -1}, {140, QColor(100, 150, 100), 35},
    };
    BatteryItem gauge;
    EXPECT_EQ(gauge.fillColor(), QColor(100, 100, 100));
    for (const Case& c : cases) {
        gauge.setValue(c.value);
        EXPECT_EQ(gauge.fillColor(), c.colour) << c.value;
        EXPECT_EQ(gauge.fillWidth(), c.width) << c.value;
        EXPECT_EQ(gauge.value(), c.value);
    }
}

TEST(BatteryItemTest, PaintsBodyFillAndOptionalPercentText) {
    BatteryItem gauge;
    gauge.resize(40, 20);
    gauge.setValue(100);
    gauge.setShowPercent(false);
    QImage plain = grabbed(gauge);
    EXPECT_EQ(QColor(plain.pixel(0, 7)), QColor(136, 205, 12)) << "body outline";
    EXPECT_EQ(QColor(plain.pixel(30, 7)), QColor(136, 205, 12)) << "terminal";
    EXPECT_EQ(QColor(plain.pixel(14, 7)), QColor(100, 150, 100)) << "fill";
    EXPECT_EQ(QColor(plain.pixel(26, 7)), QColor(100, 150, 100)) << "fill reaches x 27 at 100";

    gauge.setShowPercent(true);
    QImage withText = grabbed(gauge);
    int changed = 0;
    for (int x = 2; x < 27; ++x)
        for (int y = 2; y < 13; ++y)
            changed += withText.pixel(x, y) != plain.pixel(x, y);
    EXPECT_GT(changed, 10) << "the percentage is drawn over the fill";

    // Past 100 the fill is not clamped: it runs over the body's right edge.
    gauge.setValue(140);
    gauge.setShowPercent(false);
    QImage over = grabbed(gauge);
    EXPECT_EQ(QColor(over.pixel(34, 7)), QColor(100, 150, 100));
}

// The charging sweep sets a level every 50 ms; the gauge is painted only when it looks different.
TEST(BatteryItemTest, RepaintsOnlyWhenItLooksDifferent) {
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } count;
    BatteryItem gauge;
    gauge.resize(40, 20);
    gauge.show();
    gauge.installEventFilter(&count);
    auto paintsAfter = [&](const std::function<void()>& change) {
        QCoreApplication::processEvents();
        count.paints = 0;
        change();
        QCoreApplication::processEvents();
        return count.paints;
    };

    gauge.setShowPercent(false);
    gauge.setValue(0);
    int sweepPaints = 0;
    for (int level = 1; level < 100; ++level) {
        const QColor colour = gauge.fillColor();
        const int width = gauge.fillWidth();
        const int paints = paintsAfter([&] { gauge.setValue(level); });
        const bool different = gauge.fillColor() != colour || gauge.fillWidth() != width;
        EXPECT_EQ(paints, different ? 1 : 0) << "level " << level;
        sweepPaints += paints;
    }
    EXPECT_LT(sweepPaints, 30) << "a sweep of 99 steps";
    EXPECT_EQ(grabbed(gauge), [] {
        BatteryItem fresh;
        fresh.resize(40, 20);
        fresh.setShowPercent(false);
        fresh.setValue(99);
        return grabbed(fresh);
    }()) << "the last step shows as a gauge set to it at once";

    // With its text every level looks different, and switching the text on shows it at once.
    EXPECT_EQ(paintsAfter([&] { gauge.setShowPercent(true); }), 1);
    EXPECT_EQ(paintsAfter([&] { gauge.setShowPercent(true); }), 0);
    EXPECT_EQ(paintsAfter([&] { gauge.setValue(98); }), 1);
    EXPECT_EQ(paintsAfter([&] { gauge.setValue(98); }), 0);
}

TEST(DeviceListItemTest, ShowsNamesAndCentresTheDeviceNameWithoutProduct) {
    DDeviceListItem item;
    EXPECT_EQ(item.size(), QSize(120, 110));
    item.setHidInfo(record("Corvyn", "T41 RGB", 1));
    EXPECT_FALSE(item.productLabel()->isHidden());
    EXPECT_EQ(item.productLabel()->text(), "Corvyn");
    EXPECT_EQ(item.deviceLabel()->text(), "T41 RGB");
    EXPECT_TRUE(item.dimmingLayer()->isHidden());

    // Names of a model table in any script, read as the window's header reads them.
    item.setHidInfo(record("Игровая", "キーボード", 1));
    EXPECT_EQ(item.productLabel()->fullText(), QStringLiteral("Игровая"));
    EXPECT_EQ(item.deviceLabel()->fullText(), QStringLiteral("キーボード"));

    DDeviceListItem bare;
    bare.setHidInfo(record("", "Q28 receiver", 1));
    EXPECT_TRUE(bare.productLabel()->isHidden());
    EXPECT_EQ(bare.deviceLabel()->alignment(), Qt::AlignCenter);
    EXPECT_EQ(bare.deviceLabel()->text(), "Q28 receiver");
}

TEST(DeviceListItemTest, OfflineTileDimsDropsItsFrameAndStillReportsClicks) {
    DDeviceListItem item;
    item.setHidInfo(record("Corvyn", "T41 RGB", 1));
    item.setSelected(true);
    EXPECT_TRUE(item.imageFrame()->styleSheet().contains("rgba(255, 143, 31, 255)"));

    item.setOnline(0);
    EXPECT_EQ(item.getOnlineStatus(), 0);
    EXPECT_EQ(item.getHidInfo().onlineStatus, 0);
    EXPECT_FALSE(item.dimmingLayer()->isHidden());
    EXPECT_TRUE(item.imageFrame()->styleSheet().contains("rgba(255, 143, 31, 0)"));

    QSignalSpy clicks(&item, &DDeviceListItem::sigHidItemMouseClicked);
    QTest::mousePress(&item, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
    ASSERT_EQ(clicks.size(), 1);
    const hidStructInfoAll sent = clicks.at(0).at(0).value<hidStructInfoAll>();
    EXPECT_STREQ(sent.hidPath, "sim:kb1");
    EXPECT_EQ(sent.onlineStatus, 0);

    // Coming back online does not bring the frame back; the page selects again when it must.
    item.setOnline(1);
    EXPECT_TRUE(item.dimmingLayer()->isHidden());
    EXPECT_TRUE(item.imageFrame()->styleSheet().contains("rgba(255, 143, 31, 0)"));
}

TEST(DeviceListItemTest, OnlyTheSelectedTileDrawsItsOrangeFrame) {
    DDeviceListItem item;
    item.setHidInfo(record("Corvyn", "T41 RGB", 1));
    const QPoint frameTop = item.imageFrame()->mapTo(&item, QPoint(item.imageFrame()->width() / 2, 0));
    const QColor orange(255, 143, 31);
    item.setSelected(true);
    EXPECT_EQ(QColor(grabbed(item).pixel(frameTop)).name(), orange.name());
    item.setSelected(false);
    EXPECT_NE(QColor(grabbed(item).pixel(frameTop)).name(), orange.name());
}

TEST(DeviceListItemTest, DimmingLayerDarkensTheDrawnTile) {
    DDeviceListItem item;
    item.setHidInfo(record("Corvyn", "T41 RGB", 1));
    const QImage online = grabbed(item);
    item.setOnline(0);
    const QImage offline = grabbed(item);
    const QColor a(online.pixel(60, 100));
    const QColor b(offline.pixel(60, 100));
    EXPECT_LT(b.lightness(), a.lightness());
}

TEST(ProfileMenuTest, EntriesFireOnReleaseAfterTheCloseSignal) {
    struct Case {
        const char* label;
        const char* signal;
    };
    const Case cases[] = {
        {"label_CreateNew", SIGNAL(sigProfileCreate())},       {"label_Delete", SIGNAL(sigProfileDelete())},
        {"label_Export", SIGNAL(sigProfileExport())},          {"label_Import", SIGNAL(sigProfileImport())},
        {"label_ModifyNanme", SIGNAL(sigProfileModifyName())},
    };
    DProfileMenuToolWidget menu;
    menu.resize(160, 180);
    menu.show();
    for (const Case& c : cases) {
        QLabel* label = menu.entry(c.label);
        ASSERT_NE(label, nullptr) << c.label;
        QSignalSpy entry(&menu, c.signal);
        // The close signal must come while the entry's own signal has not fired yet.
        QList<int> entryCountAtClose;
        auto closeConn = QObject::connect(&menu, &DProfileMenuToolWidget::sigCloseMenuWidow,
                                          [&] { entryCountAtClose << entry.size(); });
        QTest::mousePress(label, Qt::LeftButton);
        EXPECT_EQ(entry.size(), 0) << c.label << ": a press alone does nothing";
        EXPECT_TRUE(entryCountAtClose.isEmpty());
        QTest::mouseRelease(label, Qt::LeftButton);
        EXPECT_EQ(entry.size(), 1) << c.label;
        EXPECT_EQ(entryCountAtClose, QList<int>{0}) << c.label;
        // The right button fires an entry as well.
        QTest::mouseRelease(label, Qt::RightButton);
        EXPECT_EQ(entry.size(), 2) << c.label;
        EXPECT_EQ(entryCountAtClose, (QList<int>{0, 1})) << c.label;
        QObject::disconnect(closeConn);
    }
}

TEST(CustomKeysPageTest, OwnsTheHookAndRelaysMacroEventsToTheDataObject) {
    auto* page = new DCustomKeysPage;
    WindowsHookInterface* hook = page->hook();
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->parent(), page);

    DDataManager* data = DDataManager::getInstance();
    QSignalSpy keys(data, &DDataManager::sigRecviveStreamEX_MacroKeyboard);
    QSignalSpy mice(data, &DDataManager::sigRecviveStreamEX_MacroMouse);
    emit hook->sigMacroKeyboardEvent(65, 30, 1, 0);
    emit hook->sigMacroMouseEvent(0, 0x201, 0);
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys.at(0).at(0).toInt(), 65);
    EXPECT_EQ(mice.size(), 1);

    // The macro editor asks through the data object and reads the page's answer at once.
    EXPECT_TRUE(data->ctrlMacroRecordHook(false));

    // A key clicked in the keyboard view opens its assignment.
    QSignalSpy opened(page, &DCustomKeysPage::sigAutoIntoCustomKeysPage);
    emit data->sigKeyButtonClickedReturnKeyCodeAndKeyChar(4, "A");
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(page->keyLabelText(), "A");
    page->resetForLayer(1);
    EXPECT_EQ(page->keyLabelText(), "NULL");
    EXPECT_EQ(page->currentLayer(), 1);

    delete page;
}

TEST(CustomKeysPageTest, TellsTheUserOnceWhenKeyCaptureIsUnavailable) {
    // No X display here: every start fails for the same reason, and the page says so once.
    // Put back however the test ends.
    const struct PutBack {
        QByteArray display = qgetenv("DISPLAY");
        bool was = qEnvironmentVariableIsSet("DISPLAY");
        ~PutBack() {
            if (was)
                qputenv("DISPLAY", display);
        }
    } putBack;
    qunsetenv("DISPLAY");
    auto* page = new DCustomKeysPage;
    QSignalSpy told(page, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
    page->setMacroRecordHook(true);
    page->setMacroRecordHook(true);
    page->setInteractLightsHook(true);
    ASSERT_EQ(told.size(), 1);
    EXPECT_FALSE(told.at(0).at(0).toString().isEmpty());
    delete page;
}

TEST(CustomKeysPageTest, DownloadButtonIsIgnoredWhileADownloadRuns) {
    DCustomKeysPage page;
    QSignalSpy started(&page, &DCustomKeysPage::sigTheKeyboardIntoDownloading);
    page.on_pushButton_Download_clicked();
    page.on_pushButton_Download_clicked();
    EXPECT_EQ(started.size(), 1);
    EXPECT_TRUE(page.isDownloading());
    page.downloadFinished();
    EXPECT_FALSE(page.isDownloading());
    page.on_pushButton_Download_clicked();
    EXPECT_EQ(started.size(), 2);
}
