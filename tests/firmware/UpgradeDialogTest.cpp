// The upgrade dialog and its rows without a keyboard: progress filter, which rows may start an
// upgrade, one start per click, and no closing while an upgrade runs.
#include "CbNotice.h"
#include "DUpdateFirmwareDia.h"
#include "EveryCatalogue.h"
#include "HidTransport.h"
#include "MainHidInterFace.h"
#include "UpdateFirmwareInfoItem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// A keyboard that takes every report and never answers; counts the into-firmware reports.
class QuietKeyboard : public HidTransport {
public:
    std::atomic<int> intoFirmware{0};
    int openPath(const char*) override { return 5; }
    int setNonblocking(int, int) override { return 0; }
    int readReport(int, unsigned char*) override { return 0; }
    int writeReport(int, const unsigned char* buf, const char*) override {
        if (buf[0] == 1 && buf[1] == 0x0A)
            ++intoFirmware;
        return 64;
    }
    int close(int) override { return 0; }
    int waitForReport(int, int timeoutMs) override {
        QThread::msleep(static_cast<unsigned long>(std::min(timeoutMs, 5)));
        return 0;
    }
    int wakeWaiter(int) override { return 0; }
    int timerInit(highPrecisionTimerStu*) override { return 0; }
    int timerStart(highPrecisionTimerStu) override { return 0; }
    int timerRun(int, highPrecisionTimerStu) override {
        QThread::usleep(200);
        return 0;
    }
    int timerRunUntilReport(int, int units, highPrecisionTimerStu timer, int*) override {
        return timerRun(units, timer);
    }
    int timerStop(highPrecisionTimerStu) override { return 0; }
};

struct OpenWorker {
    QuietKeyboard keyboard;
    MainHidInterFace worker{&keyboard, 0, QStringLiteral("VD49RGB")};
    OpenWorker() {
        worker.openPath(QStringLiteral("sim:test"));
        worker.start();
    }
    ~OpenWorker() { worker.hidApi_Close(0); }
};

hidStructInfoAll record(const char* path) {
    hidStructInfoAll r;
    std::strcpy(r.hidPath, path);
    std::strcpy(r.hidName, "VD49RGB");
    std::strcpy(r.productName, "Corvyn VD49");
    std::strcpy(r.likeName, "VD49 RGB");
    std::strcpy(r.firmwareVersion, "V1.0.0");
    std::strcpy(r.newFirmwareVersion, "V1.0.1");
    return r;
}

} // namespace

TEST(UpgradeDialog, ProgressShowsOnlyRisingPercentAndDropsTotalZero) {
    OpenWorker keyboard;
    DUpdateFirmwareDia dialog;
    QSignalSpy shown(&dialog, &DUpdateFirmwareDia::sigUpgradeProgress);
    UpdateFirmwareInfoItem* row = dialog.addRow(record("sim:a"), &keyboard.worker, "SN");
    QTest::mouseClick(row->updateButton(), Qt::LeftButton);
    const int reports[][2] = {{1000, 0}, {1000, 5}, {1000, 9},   {1000, 10}, {1000, 10},
                              {0, 0},    {0, 5},    {1000, 500}, {100, 37}};
    for (const auto& r : reports)
        dialog.setUpgradeProgress(r[0], r[1]);
    QList<int> values;
    for (const auto& args : shown)
        values << args.at(0).toInt();
    EXPECT_EQ(values, (QList<int>{0, 1, 50}));
    QCoreApplication::processEvents();
    EXPECT_EQ(row->progressBar()->value(), 50);
    EXPECT_EQ(row->progressLabel()->text(), "50%");

    // A new start resets the filter.
    dialog.notifyUpgradeFailed();
    QCoreApplication::processEvents();
    QTest::mouseClick(row->updateButton(), Qt::LeftButton);
    dialog.setUpgradeProgress(100, 0);
    EXPECT_EQ(shown.last().at(0).toInt(), 0);
}

// A row names its keyboard as the model table writes the names (UTF-8), in any script, as the
// window's header and the device tiles read them.
TEST(UpgradeDialog, ARowNamesItsKeyboardInAnyScript) {
    OpenWorker keyboard;
    DUpdateFirmwareDia dialog;
    hidStructInfoAll named = record("sim:a");
    std::strcpy(named.productName, "Игровая");
    std::strcpy(named.likeName, "キーボード");
    EXPECT_EQ(dialog.addRow(named, &keyboard.worker, "A")->nameLabel()->fullText(),
              QStringLiteral("Игровая キーボード"));
}

TEST(UpgradeDialog, OneRowUpgradesAtATime) {
    OpenWorker a, b, c;
    DUpdateFirmwareDia dialog;
    QSignalSpy starts(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade);
    QList<UpdateFirmwareInfoItem*> rows{dialog.addRow(record("sim:a"), &a.worker, "A"),
                                        dialog.addRow(record("sim:b"), &b.worker, "B"),
                                        dialog.addRow(record("sim:c"), &c.worker, "C")};
    EXPECT_EQ(rows[1]->nameLabel()->text(), "Corvyn VD49 VD49 RGB");
    EXPECT_EQ(rows[1]->newVersionLabel()->text(), "V1.0.1");

    // A double click before any page switch starts once.
    QTest::mouseClick(rows[1]->updateButton(), Qt::LeftButton);
    rows[1]->updateButton()->click();
    ASSERT_EQ(starts.count(), 1);
    EXPECT_EQ(starts.at(0).at(0).toString(), "sim:b");
    EXPECT_EQ(starts.at(0).at(1).toString(), "B");
    EXPECT_EQ(starts.at(0).at(2).toString(), "VD49RGB");
    EXPECT_FALSE(rows[0]->updateButton()->isEnabled());
    EXPECT_TRUE(rows[1]->updateButton()->isEnabled());
    EXPECT_FALSE(rows[2]->updateButton()->isEnabled());
    EXPECT_TRUE(rows[1]->lastReportQueued());
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.keyboard.intoFirmware.load() == 1; }, 20000));
    QTest::qWait(50);
    EXPECT_EQ(b.keyboard.intoFirmware.load(), 1) << "one report for a double click";

    dialog.notifyUpgradeFailed();
    QCoreApplication::processEvents();
    EXPECT_EQ(rows[1]->shownPage(), 0);
    EXPECT_FALSE(rows[0]->updateButton()->isEnabled()) << "after a failure only the failed row may try again";
    EXPECT_TRUE(rows[1]->updateButton()->isEnabled());

    rows[1]->updateButton()->click();
    EXPECT_EQ(starts.count(), 2) << "the failed row can start again";
    dialog.notifyUpgradeSucceeded();
    QCoreApplication::processEvents();
    EXPECT_EQ(rows[1]->shownPage(), 1);
    for (auto* row : rows)
        EXPECT_TRUE(row->updateButton()->isEnabled());
}

// The notice lasts a moment; the row keeps the result: a failure where the bar was (never a bar
// that stopped at 41 % or 100 % as if the write were still on), and the version the keyboard
// reports afterwards as its current one.
TEST(UpgradeDialog, TheRowKeepsTheResultAndTheVersionTheKeyboardReports) {
    OpenWorker keyboard;
    DUpdateFirmwareDia dialog;
    UpdateFirmwareInfoItem* row = dialog.addRow(record("sim:a"), &keyboard.worker, "SN");
    const QString before = row->oldVersionLabel()->text();
    const QString told = QStringLiteral("Update failed: the keyboard did not take the firmware image.");
    struct Case {
        int percent;         // how far the write got
        QString reason;      // empty: the plain failure
        QString reported;    // what the keyboard reports afterwards; empty: not back
        QString shownReason; // on the row
        QString shownVersion;
    } cases[] = {
        {41, told, QString(), told, before},
        // Back on a version the row did not show (a fallback image, say): the row shows it now.
        {100, told, QStringLiteral("V0.9.8"), told, QStringLiteral("V0.9.8")},
        // Not back: the row keeps the last version it was told.
        {7, QString(), QString(), QStringLiteral("Update failed"), QStringLiteral("V0.9.8")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        row->updateButton()->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(row->shownFailure().isEmpty()) << "a new start clears the last result";
        EXPECT_FALSE(row->progressBar()->isHidden());
        EXPECT_EQ(row->progressBar()->value(), 0);
        dialog.setUpgradeProgress(100, c.percent);
        QCoreApplication::processEvents();
        EXPECT_EQ(row->progressBar()->value(), c.percent);
        dialog.notifyUpgradeFailed(c.reason, c.reported);
        QCoreApplication::processEvents();
        EXPECT_EQ(row->shownFailure(), c.shownReason);
        EXPECT_FALSE(row->failureLabel()->isHidden());
        EXPECT_EQ(row->failureLabel()->text(), "Update failed");
        EXPECT_EQ(row->failureLabel()->toolTip(), c.shownReason);
        EXPECT_TRUE(row->progressBar()->isHidden()) << "the bar still says " << row->progressBar()->value();
        EXPECT_TRUE(row->progressLabel()->isHidden());
        EXPECT_EQ(row->oldVersionLabel()->text(), c.shownVersion);
        EXPECT_EQ(row->shownPage(), 0);
        EXPECT_TRUE(row->updateButton()->isEnabled()) << "the failed row may try again";
    }

    row->updateButton()->click();
    QCoreApplication::processEvents();
    dialog.setUpgradeProgress(100, 64);
    dialog.notifyUpgradeSucceeded(QStringLiteral("V1.0.1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(row->shownPage(), 1);
    EXPECT_TRUE(row->shownFailure().isEmpty());
    EXPECT_EQ(row->progressBar()->value(), 100);
    EXPECT_EQ(row->oldVersionLabel()->text(), "V1.0.1");
}

TEST(UpgradeDialog, RefusedReportFailsAtOnce) {
    DUpdateFirmwareDia dialog;
    QSignalSpy starts(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade);
    QSignalSpy failed(&dialog, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed);
    UpdateFirmwareInfoItem* row = dialog.addRow(record("sim:a"), nullptr, "A");
    row->updateButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(starts.count(), 0) << "no wait for a keyboard that never got the report";
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(dialog.upgrading());
    EXPECT_EQ(row->shownPage(), 0);
    EXPECT_EQ(dialog.notice()->currentText(), "Device not connected") << "says why";
}

// The rows follow the keyboards that are plugged: a row whose keyboard went can start nothing and
// sends nothing; plugged back, at another path with another worker, it reaches the keyboard there.
TEST(UpgradeDialog, RowsFollowTheKeyboardsAsTheyArePlugged) {
    OpenWorker a, b, aBack, stranger;
    DUpdateFirmwareDia dialog;
    QSignalSpy starts(&dialog, &DUpdateFirmwareDia::sigStartHidUpgrade);
    UpdateFirmwareInfoItem* rowA = dialog.addRow(record("sim:a"), &a.worker, "SA");
    UpdateFirmwareInfoItem* rowB = dialog.addRow(record("sim:b"), &b.worker, "SB");
    using Plugged = DUpdateFirmwareDia::PluggedKeyboard;
    const Plugged plugB{"sim:b", "VD49RGB", "SB", &b.worker};

    // A is pulled out: its worker closes, and the list says it is gone.
    a.worker.hidApi_Close(0);
    dialog.followKeyboards(QList<Plugged>{plugB});
    EXPECT_FALSE(rowA->updateButton()->isEnabled());
    EXPECT_TRUE(rowB->updateButton()->isEnabled());
    EXPECT_FALSE(rowA->keyboardPresent());

    // Another keyboard at A's old path is not A.
    dialog.followKeyboards(QList<Plugged>{plugB, {"sim:a", "VD49RGB", "OTHER", &stranger.worker}});
    EXPECT_FALSE(rowA->updateButton()->isEnabled());

    // A is back at another path.
    dialog.followKeyboards(QList<Plugged>{plugB, {"sim:a-again", "VD49RGB", "SA", &aBack.worker}});
    EXPECT_TRUE(rowA->updateButton()->isEnabled());
    EXPECT_EQ(rowA->hidPath(), "sim:a-again");
    EXPECT_EQ(rowA->hidInterface(), &aBack.worker);
    rowA->updateButton()->click();
    ASSERT_EQ(starts.count(), 1);
    EXPECT_EQ(starts.last().at(0).toString(), "sim:a-again");
    ASSERT_TRUE(QTest::qWaitFor([&] { return aBack.keyboard.intoFirmware.load() == 1; }, 5000));
    EXPECT_EQ(stranger.keyboard.intoFirmware.load(), 0);

    // While A upgrades, away in its update mode, B stays locked whatever is plugged.
    dialog.followKeyboards(QList<Plugged>{plugB});
    EXPECT_FALSE(rowB->updateButton()->isEnabled());
    dialog.notifyUpgradeSucceeded();
    QCoreApplication::processEvents();
    EXPECT_TRUE(rowB->updateButton()->isEnabled());
    EXPECT_FALSE(rowA->updateButton()->isEnabled()) << "its keyboard is not back yet";
    dialog.followKeyboards(QList<Plugged>{plugB, {"sim:a-again", "VD49RGB", "SA", &aBack.worker}});
    EXPECT_TRUE(rowA->updateButton()->isEnabled());
    EXPECT_EQ(a.keyboard.intoFirmware.load(), 0) << "nothing went to the keyboard that was gone";
}

TEST(UpgradeDialog, CannotBeClosedWhileAnUpgradeRuns) {
    OpenWorker keyboard;
    auto* dialog = new DUpdateFirmwareDia;
    QSignalSpy closed(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose);
    UpdateFirmwareInfoItem* row = dialog->addRow(record("sim:a"), &keyboard.worker, "A");
    dialog->show();
    row->updateButton()->click();
    QTest::keyClick(dialog, Qt::Key_Escape);
    dialog->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(closed.count(), 0);

    dialog->notifyUpgradeSucceeded();
    QCoreApplication::processEvents();
    dialog->close(); // the window system's close
    EXPECT_EQ(closed.count(), 1) << "a close by the window system reports itself too";
}

TEST(UpgradeDialog, ListsOnlyKeyboardsWithALinkAndReplacesItsRows) {
    DUpdateFirmwareDia dialog;
    dialog.setUpdateList({record("sim:gone")}, {});
    EXPECT_TRUE(dialog.rows().isEmpty());
    dialog.addRow(record("sim:a"), nullptr, "A");
    dialog.setUpdateList({}, {});
    EXPECT_TRUE(dialog.rows().isEmpty());
}

// Every text of a row whole, side by side texts apart, the row inside the list, no frame borders.
void checkRowTextsWhole() {
    DUpdateFirmwareDia dialog;
    hidStructInfoAll r = record("sim:a");
    std::strcpy(r.productName, "Corvyn PL215BT");
    std::strcpy(r.likeName, "PL215BT RGB");
    dialog.addRow(r, nullptr, "A");
    dialog.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialog.rows().size(), 1);
    UpdateFirmwareInfoItem* row = dialog.rows().first();
    row->setProgress(100); // the widest the percentage gets
    QCoreApplication::processEvents();
    const QRect rowArea = row->rect();
    auto* scroll = dialog.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // Every shown text whole, inside its row and inside the part of the list in sight.
    const auto textsWhole = [&](const char* page) {
        for (QLabel* label : row->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(row) || label->text().isEmpty())
                continue;
            EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
                << page << ": " << label->objectName().toStdString()
                << " cut: " << label->text().toStdString();
            const QRect inRow(label->mapTo(row, QPoint(0, 0)), label->size());
            EXPECT_TRUE(rowArea.contains(inRow))
                << page << ": " << label->objectName().toStdString() << " outside the row";
            const QRect inSight(label->mapTo(scroll->viewport(), QPoint(0, 0)), label->size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(inSight))
                << page << ": " << label->objectName().toStdString() << " out of sight";
        }
    };
    textsWhole("before the upgrade");
    auto* title = dialog.findChild<QLabel*>(QStringLiteral("label_Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_GE(title->contentsRect().width(), title->fontMetrics().horizontalAdvance(title->text()))
        << "the dialog's title cut: " << title->text().toStdString();
    // Texts side by side on one line keep a gap, so a name never reads on into the next caption.
    QList<QRect> texts;
    for (QLabel* label : row->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(row) || label->text().isEmpty())
            continue;
        const QSize size(label->fontMetrics().horizontalAdvance(label->text()),
                         label->fontMetrics().height());
        const QRect drawn =
            QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, label->contentsRect());
        texts.append(drawn.translated(label->mapTo(row, QPoint(0, 0))));
    }
    for (const QRect& a : texts) {
        for (const QRect& b : texts) {
            if (a != b && a.top() < b.bottom() && b.top() < a.bottom() && a.right() < b.left()) {
                EXPECT_GE(b.left() - a.right(), 6)
                    << "texts at x " << a.left() << " and " << b.left() << " touch";
            }
        }
    }
    QPushButton* update = row->findChild<QPushButton*>(QStringLiteral("pushButton_Update"));
    ASSERT_NE(update, nullptr);
    EXPECT_TRUE(rowArea.contains(QRect(update->mapTo(row, QPoint(0, 0)), update->size())));
    // The row fits the dialog's list: its button is never pushed out of sight.
    const QRect shownButton(update->mapTo(scroll->viewport(), QPoint(0, 0)), update->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shownButton))
        << "the Update button at x " << shownButton.left() << ".." << shownButton.right() << " in a list "
        << scroll->viewport()->width() << " wide";
    for (QFrame* frame : row->findChildren<QFrame*>()) {
        // Labels and pages are frames too; a frame with its own style sheet draws the row's own line.
        if (qobject_cast<QLabel*>(frame) != nullptr || qobject_cast<QStackedWidget*>(frame) != nullptr ||
            !frame->styleSheet().isEmpty())
            continue;
        EXPECT_EQ(frame->frameWidth(), 0) << frame->objectName().toStdString() << " draws a border";
    }

    row->showCompletePage();
    QCoreApplication::processEvents();
    textsWhole("after the upgrade");
}

// As the dialog shows it in each of the program's languages: every text of a row whole inside the
// row, and no frame drawing a border of the desktop's style across it.
TEST(UpgradeRow, ShowsEveryTextWholeAndNoFrameBorders) {
    inEveryCatalogue(QStringLiteral(CORVYN_QM_DIR), [](const QString&) { checkRowTextsWhole(); });
}

// The done part of the bar stands out from its track, brighter than it: a finished upgrade reads as
// a full bar, not an empty one.
TEST(UpgradeRow, DonePartOfTheBarIsBrighterThanItsTrack) {
    DUpdateFirmwareDia dialog;
    dialog.addRow(record("sim:a"), nullptr, "A");
    dialog.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialog.rows().size(), 1);
    UpdateFirmwareInfoItem* row = dialog.rows().first();
    QProgressBar* bar = row->progressBar();
    const auto middle = [bar](int percent) {
        bar->setValue(percent);
        const QImage shot = bar->grab().toImage();
        return shot.pixelColor(shot.width() / 2, shot.height() / 2);
    };
    const QColor track = middle(0);
    const QColor done = middle(100);
    EXPECT_GT(done.lightness(), track.lightness() + 40)
        << "done " << done.name().toStdString() << " on track " << track.name().toStdString();
}

TEST(UpgradeRow, IntoFirmwareReportBytes) {
    const QByteArray report = UpdateFirmwareInfoItem::intoFirmwareReport();
    ASSERT_EQ(report.size(), 64);
    EXPECT_EQ(report[0], 0x01);
    EXPECT_EQ(report[1], 0x0A);
    EXPECT_EQ(report.mid(2), QByteArray(62, '\0'));
}
