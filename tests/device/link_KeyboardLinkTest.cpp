// The keyboard link on a recording transport: every key-state report answered once with the
// filtered keys, status and receiver-state signals, light settings stored and announced, profile
// calls only with a profile file, and the serial-number start of the chain.
#include "DDeviceKeyboardLink.h"
#include "FakeHidTransport.h"
#include "FullDisk.h"
#include "MainHidInterFace.h"
#include "ReportBytes.h"
#include "link_ProfileFile.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <sys/stat.h>

namespace {

constexpr int kWaitMs = 20000;

hidStructInfoAll record(const char* path, const char* model) {
    hidStructInfoAll r;
    std::strcpy(r.hidPath, path);
    std::strcpy(r.hidName, model);
    return r;
}

QByteArray deviceReport(int cmd, std::initializer_list<std::pair<int, int>> bytes = {}) {
    QByteArray r = reportWith({{1, cmd}});
    for (const auto& [i, v] : bytes)
        r[i] = char(v);
    return r;
}

QByteArray keyState(std::vector<int> keys) {
    QByteArray r = deviceReport(0x04, {{5, 8}});
    for (size_t i = 0; i < keys.size(); ++i)
        r[6 + int(i)] = char(keys[i]);
    return r;
}

QByteArray status(int filter, int mode = 0, int dongle = 0, int download = 0) {
    return deviceReport(0x01,
                        {{5, 8}, {6, filter}, {9, 1}, {10, 77}, {11, mode}, {12, dongle}, {13, download}});
}

// Every write puts a new file in place: a file not written keeps its inode.
ino_t inodeOf(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 ? st.st_ino : ino_t(0);
}

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        transport.pause = std::chrono::microseconds(200);
        link = std::make_unique<DDeviceKeyboardLink>(&transport);
    }
    void TearDown() override { link.reset(); }

    void open() {
        link->initHid(record("sim:link", "T41RGB"));
        ASSERT_NE(link->getHidInterface(), nullptr);
        ASSERT_TRUE(link->getHidInterface()->isRunning());
    }
    QList<QByteArray> written(int cmd) const {
        QList<QByteArray> out;
        for (const QByteArray& r : transport.writes()) {
            if (r.size() == 64 && r[0] == 1 && static_cast<unsigned char>(r[1]) == cmd)
                out.append(r);
        }
        return out;
    }
    bool waitWritten(int cmd, int n) {
        return QTest::qWaitFor([&] { return written(cmd).size() >= n; }, kWaitMs);
    }
    void feed(const QByteArray& report) { link->onHidDataArrived(report, 64, 888); }
    // The shown keyboard after its start-up chain: modes known, its light setting stored by the
    // page, so that every later one is stored and announced.
    void showStoring(const LinkProfileFile& profile) {
        open();
        link->setXmlPath(profile.path());
        tellModes();
        feed(deviceReport(0x07, {{6, 2}, {7, 3}}));
        link->saveLightInfo(0);
    }
    // The keyboard's mode lists, as its answers 0x0A and 0x02 bring them: keyboard modes 0-5 with
    // 5 speed and 10 brightness steps, side modes 0-5 with 5 and 5. The serial number's answer
    // starts the chain that asks for them.
    void tellModes() {
        link->onHidSNDataArrived(reportWithText({{1, 0x15}, {5, 32}}, 6, QByteArray(32, 'a')), "T41RGB");
        feed(reportWith(
            {{1, 0x0A}, {6, 0}, {7, 1}, {8, 2}, {9, 3}, {10, 4}, {11, 5}, {12, 0xA5}, {13, 4}, {14, 9}}));
        feed(reportWith(
            {{1, 0x02}, {6, 0}, {7, 1}, {8, 2}, {9, 3}, {10, 4}, {11, 5}, {12, 0xA5}, {13, 4}, {14, 4}}));
    }

    FakeHidTransport transport;
    std::unique_ptr<DDeviceKeyboardLink> link;
};

TEST_F(LinkTest, EachKeyStateReportGetsOneFilteredAnswer) {
    LinkProfileFile profile;
    ASSERT_TRUE(profile.ok());
    ASSERT_TRUE(profile.setLocks("1", "0", "0", "1"));
    open();
    link->setXmlPath(profile.path());
    link->setProfileIndex(1);

    struct Step {
        QByteArray report;
        QByteArray sent;
    };
    const Step steps[] = {
        {keyState({0x04, 0, 4}), QByteArray::fromHex("0400040000000000")},     // Alt+A
        {keyState({0x04, 0, 4, 43}), QByteArray::fromHex("0400040000000000")}, // + Tab: Tab removed
        {keyState({0x04, 0, 43}), QByteArray::fromHex("0400000000000000")},    // A released
        {keyState({0, 0, 43}), QByteArray::fromHex("0000000000000000")},       // Tab stays out while held
        {keyState({0x08, 0, 43}), QByteArray::fromHex("0000000000000000")},    // Win removed
        {keyState({}), QByteArray::fromHex("0000000000000000")},
        {keyState({0x02, 0, 43}), QByteArray::fromHex("02002b0000000000")}, // Shift+Tab lock off
    };
    // Without the status that turns the filter on, the keys go back unchanged.
    feed(keyState({0x04, 0, 43}));
    ASSERT_TRUE(waitWritten(0x03, 1));
    EXPECT_EQ(written(0x03).at(0).mid(6, 8).toHex(), QByteArray("04002b0000000000"));
    feed(keyState({}));
    ASSERT_TRUE(waitWritten(0x03, 2));

    feed(status(1));
    ASSERT_TRUE(link->isKeyFilterOn());
    int n = 2;
    for (const Step& s : steps) {
        feed(s.report);
        ++n;
        ASSERT_TRUE(waitWritten(0x03, n));
        EXPECT_EQ(written(0x03).last().mid(6, 8).toHex(), s.sent.toHex())
            << s.report.mid(6, 8).toHex().constData();
    }
    QTest::qWait(100);
    EXPECT_EQ(written(0x03).size(), n) << "exactly one 0x03 per 0x04";
}

// Showing a keyboard that came behind the receiver waits for it, and the keyboard's next statuses
// arrive during that wait: a repeat of the state being handled is not a change, a real change is.
TEST_F(LinkTest, AReceiverStateArrivingWhileTheLastOneIsHandledIsComparedWithIt) {
    open();
    link->setDongleStatusEnabled(true);
    feed(status(0, 1, 1));
    QList<int> told;
    QObject::connect(link.get(), &DDeviceKeyboardLink::sigDongleStatus, [&](int state, QString, QString) {
        told << state;
        if (told.size() == 1) {
            feed(status(0, 1, 0)); // the same state again
            feed(status(0, 1, 1)); // gone again
        }
    });
    feed(status(0, 1, 0));
    EXPECT_EQ(told, (QList<int>{0, 1}));
}

TEST_F(LinkTest, StatusAndReceiverState) {
    QSignalSpy charge(link.get(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
    QSignalSpy dongle(link.get(), &DDeviceKeyboardLink::sigDongleStatus);
    QSignalSpy download(link.get(), &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus);
    open();

    feed(status(1, 1, 1));
    EXPECT_EQ(dongle.count(), 0) << "receiver-state reporting starts switched off";
    feed(deviceReport(0x01, {{5, 0}, {6, 0}, {10, 5}}));
    EXPECT_EQ(charge.count(), 1) << "a status with byte 5 = 0 is dropped";
    EXPECT_TRUE(link->isKeyFilterOn());

    link->setDongleStatusEnabled(true);
    struct Step {
        QByteArray report;
        int dongleSignals;
    };
    const Step steps[] = {
        {status(0, 1, 1), 1}, // first after enabling: always reported
        {status(0, 1, 1), 1}, // same state: silent
        {status(0, 1, 0), 2}, // keyboard came
        {status(0, 0, 1), 2}, // wired status: remembered silently
        {status(0, 1, 1), 2}, // the same as remembered
        {status(0, 1, 0), 3}, // keyboard came again
    };
    for (const Step& s : steps) {
        feed(s.report);
        EXPECT_EQ(dongle.count(), s.dongleSignals);
    }
    EXPECT_EQ(dongle.at(0), (QList<QVariant>{1, QString("sim:link"), QString("T41RGB")}));
    EXPECT_EQ(dongle.at(1).at(0).toInt(), 0);
    EXPECT_EQ(charge.count(), 1 + 6);
    EXPECT_EQ(charge.last(), (QList<QVariant>{1, 77, 1, 0, QString()}));
    EXPECT_FALSE(link->isKeyFilterOn());
    EXPECT_EQ(download.count(), 0);
    feed(status(0, 0, 0, 2));
    ASSERT_EQ(download.count(), 1);
    EXPECT_EQ(download.at(0).at(0).toInt(), 2);
}

TEST_F(LinkTest, LightSettingsStoredAfterTheFirstSaveAndAnnouncedLater) {
    LinkProfileFile profile;
    ASSERT_TRUE(profile.ok());
    QSignalSpy announced(link.get(), &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    open();
    link->setXmlPath(profile.path());

    link->saveLightInfo(0);
    EXPECT_FALSE(link->isKbLightConfigValid());
    feed(deviceReport(0x07, {{6, 2}, {7, 3}, {8, 2}, {9, 255}, {14, 255}, {15, 1}, {16, 1}}));
    ASSERT_TRUE(link->isKbLightConfigValid());
    tellModes(); // the chain's answers: the settings first, then the mode lists
    colorInfoData stored{};
    EXPECT_FALSE(CDravikXML_SelectProfileColorDataInfo(profile.path(), "1", 0, 2, &stored))
        << "settings of the start-up chain stay in the link";

    link->saveLightInfo(0); // the device page stores them: silently, then announcing is on
    ASSERT_TRUE(CDravikXML_SelectProfileColorDataInfo(profile.path(), "1", 0, 2, &stored));
    EXPECT_EQ(stored.brightness, 4);
    EXPECT_EQ(stored.speed, 3);
    EXPECT_EQ(stored.bottomB, 255);
    EXPECT_EQ(CDravikXML_SelectProFileMouseLightTypeUsingIndex(profile.path(), "1", 0), 2);
    EXPECT_EQ(announced.count(), 0);

    feed(deviceReport(0x07, {{6, 5}, {7, 0}}));
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0), (QList<QVariant>{0, 5}));
    EXPECT_EQ(CDravikXML_SelectProFileMouseLightTypeUsingIndex(profile.path(), "1", 0), 5);
    feed(deviceReport(0x08, {{6, 3}, {7, 1}}));
    ASSERT_EQ(announced.count(), 2);
    EXPECT_EQ(announced.at(1), (QList<QVariant>{1, 3}));
    ASSERT_TRUE(CDravikXML_SelectProfileColorDataInfo(profile.path(), "1", 1, 3, &stored));
    EXPECT_EQ(stored.brightness, 2);
    feed(deviceReport(0x07, {{6, 5}, {7, 9}}));
    ASSERT_TRUE(CDravikXML_SelectProfileColorDataInfo(profile.path(), "1", 0, 5, &stored));
    EXPECT_EQ(stored.brightness, 10) << "an existing item is modified";

    // Custom light and sleep times go to the profile too.
    QSignalSpy custom(link.get(), &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
    feed(deviceReport(0x09, {{2, 1}}));
    ASSERT_EQ(custom.count(), 1);
    EXPECT_EQ(custom.at(0), (QList<QVariant>{0, 10, 1}));
    EXPECT_EQ(CDravikXML_SelectProFileMouseLightTypeUsingIndex(profile.path(), "1", 0), 10);
    feed(deviceReport(0x14, {{2, 2}, {9, 0x01}, {10, 0x2C}, {11, 0x02}, {12, 0x93}})); // 300 s, 659 s
    intoSleepTimeInfo sleep{};
    ASSERT_EQ(CDravikXML_GetProFileIntoSleepTimeInfo(profile.path(), "1", &sleep), 0);
    EXPECT_EQ(sleep.lightSeconds, 300);
    EXPECT_EQ(sleep.keyboardMinutes, 10) << "whole minutes, the remainder dropped";

    // The keyboard repeating the times the profile holds writes nothing (every write puts a new
    // file in place); another value is written again.
    const auto fileId = [&] { return inodeOf(profile.path()); };
    const ino_t held = fileId();
    feed(deviceReport(0x14, {{2, 2}, {9, 0x01}, {10, 0x2C}, {11, 0x02}, {12, 0x5C}})); // 300 s, 604 s
    EXPECT_EQ(fileId(), held) << "the same times again, the same whole minutes";
    feed(deviceReport(0x14, {{2, 2}, {9, 0x01}, {10, 0x2D}, {11, 0x02}, {12, 0x5C}})); // 301 s
    EXPECT_NE(fileId(), held);
    ASSERT_EQ(CDravikXML_GetProFileIntoSleepTimeInfo(profile.path(), "1", &sleep), 0);
    EXPECT_EQ(sleep.lightSeconds, 301);
}

TEST_F(LinkTest, AFailedFirstStoreStillLetsLaterSettingsThrough) {
    LinkProfileFile profile;
    ASSERT_TRUE(profile.ok());
    QSignalSpy announced(link.get(), &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    open();
    link->setXmlPath(profile.path());
    link->setProfileIndex(9); // no such profile: the device page's first store fails
    tellModes();
    feed(deviceReport(0x07, {{6, 2}, {7, 1}}));
    link->saveLightInfo(0);
    EXPECT_EQ(announced.count(), 0) << "a setting that was not stored is not announced";

    // The page moves to a profile that exists; the keyboard then changes its light itself.
    link->setProfileIndex(1);
    feed(deviceReport(0x07, {{6, 4}, {7, 2}}));
    colorInfoData stored{};
    ASSERT_TRUE(CDravikXML_SelectProfileColorDataInfo(profile.path(), "1", 0, 4, &stored))
        << "a change made on the keyboard after a failed store must still reach the profile";
    EXPECT_EQ(stored.brightness, 3);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0), (QList<QVariant>{0, 4}));
}

TEST_F(LinkTest, SettingsThatCannotBeStoredAreToldOncePerRunOfFailures) {
    LinkProfileFile profile;
    ASSERT_TRUE(profile.ok());
    QSignalSpy failed(link.get(), &DDeviceKeyboardLink::sigProfileWriteFailed);
    open();
    link->setXmlPath(profile.path());
    tellModes();
    feed(deviceReport(0x07, {{6, 2}, {7, 3}}));
    const QByteArray before = profile.bytes();

    // A full disk at start-up: the page stores the reported light setting, then the keyboard sends
    // its sleep times, a custom light and a changed setting. One notice for all of them.
    {
        FullDisk full;
        link->saveLightInfo(0);
        feed(deviceReport(0x14, {{2, 2}, {10, 30}, {11, 2}, {12, 120}}));
        feed(deviceReport(0x09, {{2, 1}}));
        feed(deviceReport(0x07, {{6, 4}, {7, 2}}));
    }
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(profile.bytes(), before);

    // Once a store succeeds, the next failure is news again.
    feed(deviceReport(0x07, {{6, 5}, {7, 2}}));
    EXPECT_EQ(CDravikXML_SelectProFileMouseLightTypeUsingIndex(profile.path(), "1", 0), 5);
    {
        FullDisk full;
        feed(deviceReport(0x14, {{2, 2}, {10, 30}, {11, 2}, {12, 120}}));
        feed(deviceReport(0x14, {{2, 2}, {10, 30}, {11, 2}, {12, 120}}));
    }
    EXPECT_EQ(failed.count(), 2);
}

TEST_F(LinkTest, ALinkNeverShownWritesNoProfile) {
    LinkProfileFile profile;
    ASSERT_TRUE(profile.ok());
    const QByteArray before = profile.bytes();
    QTemporaryDir cwd;
    // Put back however the test ends.
    const struct PutBack {
        QString folder = QDir::currentPath();
        ~PutBack() { QDir::setCurrent(folder); }
    } putBack;
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));

    QSignalSpy announced(link.get(), &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    QSignalSpy custom(link.get(), &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
    QSignalSpy switched(link.get(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
    open();
    EXPECT_EQ(link->getXmlPath(), QString());
    EXPECT_EQ(link->getProfileIndex(), 1);
    link->reinquireLightConfig();
    feed(deviceReport(0x07, {{6, 2}}));
    feed(deviceReport(0x08, {{6, 1}}));
    link->saveLightInfo(0);
    feed(deviceReport(0x09, {{2, 1}}));
    feed(deviceReport(0x14, {{2, 2}, {10, 30}, {11, 2}, {12, 120}}));
    feed(status(1));
    feed(keyState({0x04, 0, 43}));
    feed(deviceReport(0x20, {{9, 4}, {10, 1}}));

    EXPECT_EQ(announced.count(), 0);
    EXPECT_EQ(custom.count(), 0);
    EXPECT_EQ(switched.count(), 0);
    EXPECT_TRUE(QDir(cwd.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty())
        << "nothing written relative to the working folder";
    EXPECT_EQ(profile.bytes(), before);
    ASSERT_TRUE(waitWritten(0x03, 1));
    EXPECT_EQ(written(0x03).at(0).mid(6, 8).toHex(), QByteArray("04002b0000000000"))
        << "without locks to read the keys go back unchanged";
    QDir::setCurrent(putBack.folder);

    // Shown, then handed a path that is too long: refused, and the link is without a file again.
    link->setXmlPath(profile.path());
    EXPECT_EQ(link->getXmlPath(), QString::fromLocal8Bit(profile.path()));
    const QByteArray tooLong(DRAVIK_FILE_PATH_SIZE, 'a');
    link->setXmlPath(tooLong.constData());
    EXPECT_EQ(link->getXmlPath(), QString());
    const QByteArray longest = "/" + QByteArray(DRAVIK_FILE_PATH_SIZE - 2, 'b');
    link->setXmlPath(longest.constData());
    EXPECT_EQ(link->getXmlPath().toLocal8Bit(), longest);
}

// Warnings of the link that say a report was refused, kept while a test runs.
QStringList refusalLines;
void keepRefusals(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg && text.contains(QStringLiteral("refused")))
        refusalLines << text;
}

// Every light item the profile holds, as (hidType, ledType).
QList<QPair<int, int>> lightItems(const char* path) {
    QList<QPair<int, int>> items;
    for (int hidType = 0; hidType < 2; ++hidType)
        for (int ledType = 0; ledType < 256; ++ledType)
            if (CDravikXML_IsProFileAlreadyHaveLightInfo(path, "1", hidType, ledType))
                items << qMakePair(hidType, ledType);
    return items;
}

// A report of a value the keyboard cannot have (a mode not in its list, a step past its maxima, a
// direction or flag that does not exist, sleep times the program could never set, a custom slot
// the keyboard does not have) changes nothing: not the profile, not the setting held, no signal.
// The log hears of the run once; values at the edges of the ranges are taken.
TEST_F(LinkTest, ValuesTheKeyboardCannotHaveAreRefusedAndTheProfileKeepsItsShape) {
    LinkProfileFile profile;
    ASSERT_TRUE(profile.ok());
    QSignalSpy announced(link.get(), &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    QSignalSpy custom(link.get(), &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
    showStoring(profile);
    feed(deviceReport(0x08, {{6, 1}, {7, 1}}));
    feed(deviceReport(0x14, {{2, 2}, {10, 30}, {11, 2}, {12, 88}})); // 30 s, 600 s
    feed(deviceReport(0x09, {{2, 0}}));
    ASSERT_EQ(announced.count(), 1);
    ASSERT_EQ(custom.count(), 1);
    const colorInfoData kbHeld = link->getKbLightConfig(), sideHeld = link->getSideLightConfig();
    const QByteArray before = profile.bytes();

    refusalLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepRefusals);
    const struct {
        const char* what;
        QByteArray report;
    } refused[] = {
        {"keyboard mode not in the list", deviceReport(0x07, {{6, 7}})},
        {"keyboard mode 13", deviceReport(0x07, {{6, 13}})},
        {"brightness past the maximum", deviceReport(0x07, {{6, 2}, {7, 10}})},
        {"speed past the maximum", deviceReport(0x07, {{6, 2}, {8, 5}})},
        {"no such direction", deviceReport(0x07, {{6, 2}, {15, 8}})},
        {"no such full-colour flag", deviceReport(0x07, {{6, 2}, {16, 2}})},
        {"side mode not in the list", deviceReport(0x08, {{6, 6}})},
        {"side brightness past the maximum", deviceReport(0x08, {{6, 1}, {7, 5}})},
        {"side Custom", deviceReport(0x08, {{6, 10}})},
        {"light sleep past 1000 minutes",
         deviceReport(0x14, {{2, 2}, {9, 0xEA}, {10, 0x61}, {11, 0xEA}, {12, 0x61}})},
        {"keyboard sleep under five minutes", deviceReport(0x14, {{2, 2}, {10, 30}, {11, 1}, {12, 43}})},
        {"keyboard sleep past 1000 minutes", deviceReport(0x14, {{2, 2}, {10, 30}, {11, 0xEA}, {12, 0x61}})},
        {"custom slot 3", deviceReport(0x09, {{2, 3}})},
        {"custom slot 255", deviceReport(0x09, {{2, 255}})},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        feed(r.report);
        EXPECT_EQ(profile.bytes(), before);
        EXPECT_EQ(announced.count(), 1);
        EXPECT_EQ(custom.count(), 1);
        const colorInfoData kbNow = link->getKbLightConfig(), sideNow = link->getSideLightConfig();
        EXPECT_EQ(std::memcmp(&kbHeld, &kbNow, sizeof kbHeld), 0);
        EXPECT_EQ(std::memcmp(&sideHeld, &sideNow, sizeof sideHeld), 0);
    }
    EXPECT_EQ(refusalLines.size(), 1) << refusalLines.join('\n').toStdString();

    // At the edges of the ranges, and the two keyboard modes every keyboard has.
    const struct {
        const char* what;
        QByteArray report;
        int hidType, ledType;
    } taken[] = {
        {"brightness and speed at their maxima", deviceReport(0x07, {{6, 5}, {7, 9}, {8, 4}}), 0, 5},
        {"the last direction, no full colour", deviceReport(0x07, {{6, 0}, {15, 7}, {16, 0}}), 0, 0},
        {"Custom", deviceReport(0x07, {{6, 10}}), 0, 10},
        {"Musical Rhythm", deviceReport(0x07, {{6, 100}}), 0, 100},
        {"the last side mode at its maxima", deviceReport(0x08, {{6, 5}, {7, 4}, {8, 4}}), 1, 5},
    };
    for (const auto& t : taken) {
        SCOPED_TRACE(t.what);
        const int count = announced.count();
        feed(t.report);
        ASSERT_EQ(announced.count(), count + 1);
        EXPECT_EQ(announced.last(), (QList<QVariant>{t.hidType, t.ledType}));
        colorInfoData stored{};
        EXPECT_TRUE(
            CDravikXML_SelectProfileColorDataInfo(profile.path(), "1", t.hidType, t.ledType, &stored));
        EXPECT_EQ(CDravikXML_SelectProFileMouseLightTypeUsingIndex(profile.path(), "1", t.hidType),
                  t.ledType);
    }
    qInstallMessageHandler(previous);
    ASSERT_EQ(refusalLines.size(), 2) << "the count of the run once a report was taken";
    EXPECT_TRUE(refusalLines.at(1).contains(QStringLiteral("%1 reports").arg(std::size(refused))))
        << refusalLines.at(1).toStdString();
    EXPECT_EQ(lightItems(profile.path()),
              (QList<QPair<int, int>>{{0, 0}, {0, 2}, {0, 5}, {0, 10}, {0, 100}, {1, 1}, {1, 5}}));

    const std::pair<QByteArray, intoSleepTimeInfo> sleepTaken[] = {
        {deviceReport(0x14, {{2, 2}, {9, 0xEA}, {10, 0x60}, {11, 0xEA}, {12, 0x60}}), {60000, 1000}},
        {deviceReport(0x14, {{2, 2}, {11, 1}, {12, 44}}), {0, 5}},
    };
    for (const auto& [report, expected] : sleepTaken) {
        feed(report);
        intoSleepTimeInfo sleep{};
        ASSERT_EQ(CDravikXML_GetProFileIntoSleepTimeInfo(profile.path(), "1", &sleep), 0);
        EXPECT_EQ(sleep.lightSeconds, expected.lightSeconds);
        EXPECT_EQ(sleep.keyboardMinutes, expected.keyboardMinutes);
    }
    feed(deviceReport(0x09, {{2, 2}}));
    ASSERT_EQ(custom.count(), 2);
    EXPECT_EQ(custom.last(), (QList<QVariant>{0, 10, 2})) << "slot 2 is the light engine's";
}

// The start-up chain brings the keyboard's setting before its mode lists: the setting is checked
// when the page stores it, and storing is switched on all the same.
TEST_F(LinkTest, ASettingHeldFromBeforeTheModeListsIsCheckedWhenStored) {
    LinkProfileFile profile;
    ASSERT_TRUE(profile.ok());
    QSignalSpy announced(link.get(), &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    open();
    link->setXmlPath(profile.path());
    feed(deviceReport(0x07, {{6, 7}})); // no such mode, as the lists will say
    tellModes();
    const QByteArray before = profile.bytes();
    link->saveLightInfo(0);
    EXPECT_EQ(profile.bytes(), before);
    EXPECT_TRUE(lightItems(profile.path()).isEmpty());

    feed(deviceReport(0x07, {{6, 3}, {7, 1}}));
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(lightItems(profile.path()), (QList<QPair<int, int>>{{0, 3}}));
}

// A mode list the link did not ask for is no answer. A keyboard re-telling its lists with 50 new
// modes at a time and then reporting a light of each must not grow the profile by one item, and
// its light stays the one taken before; the refusals reach the log.
TEST_F(LinkTest, ModeListsToldUnaskedAreRefusedAndTheProfileDoesNotGrow) {
    LinkProfileFile profile;
    ASSERT_TRUE(profile.ok());
    showStoring(profile);
    feed(deviceReport(0x08, {{6, 1}, {7, 1}}));
    const QList<QPair<int, int>> itemsBefore = lightItems(profile.path());
    const colorInfoData kbHeld = link->getKbLightConfig(), sideHeld = link->getSideLightConfig();
    const QList<int> kbModes = link->getKbLightTypeInfo().lightTypeList;
    const QList<int> sideModes = link->getSideLightTypeInfo().lightTypeList;
    ASSERT_EQ(kbModes, (QList<int>{0, 1, 2, 3, 4, 5}));

    // Modes no keyboard has, 50 to a list, five lists per light: none of them may come in.
    QList<int> pool;
    for (int mode = 17; mode < 256; ++mode)
        if (mode != 100 && mode != 0xA5 && mode != 0x5A)
            pool << mode;
    refusalLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepRefusals);
    int next = 0;
    for (int round = 0; round < 5; ++round) {
        for (const int command : {0x0A, 0x02}) {
            QByteArray list = deviceReport(command);
            QList<int> told;
            for (int i = 0; i < 50; ++i, ++next)
                told << pool.at(next % pool.size());
            for (int i = 0; i < told.size(); ++i)
                list[6 + i] = char(told[i]);
            list[56] = char(0xA5);
            list[57] = 9;
            list[58] = 9;
            feed(list);
            for (int mode : told)
                feed(deviceReport(command == 0x0A ? 0x07 : 0x08, {{6, mode}, {7, 1}, {8, 1}}));
        }
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(lightItems(profile.path()), itemsBefore);
    EXPECT_EQ(link->getKbLightTypeInfo().lightTypeList, kbModes);
    EXPECT_EQ(link->getKbLightTypeInfo().SpeedMax, 4);
    EXPECT_EQ(link->getSideLightTypeInfo().lightTypeList, sideModes);
    const colorInfoData kbNow = link->getKbLightConfig(), sideNow = link->getSideLightConfig();
    EXPECT_EQ(std::memcmp(&kbHeld, &kbNow, sizeof kbHeld), 0);
    EXPECT_EQ(std::memcmp(&sideHeld, &sideNow, sizeof sideHeld), 0);
    ASSERT_FALSE(refusalLines.isEmpty());
    EXPECT_TRUE(refusalLines.first().contains(QStringLiteral("mode list refused")))
        << refusalLines.first().toStdString();
    EXPECT_TRUE(refusalLines.first().contains(QStringLiteral("not asked for")));
}

// A list the link asked for is taken only as far as the model has its modes: the keyboard modes
// the program knows (never DPI), and side modes only on a model with a side light.
TEST(LinkModeLists, AnAskedListIsTakenAsFarAsTheModelHasItsModes) {
    const struct {
        const char* model;
        QList<int> kbTold, kbTaken, sideTold, sideTaken;
    } cases[] = {
        {"T41RGB",
         {0, 1, 13, 55, 100, 1, 16, 17},
         {0, 1, 100, 16},
         {0, 1, 2, 3, 4, 5, 6, 200},
         {0, 1, 2, 3, 4, 5}},
        {"HW5370RGB", {2, 3}, {2, 3}, {0, 1, 2}, {}},
        {"VD49RGB", {10, 99}, {10}, {4}, {}},
        {"PL215BTRGB", {5}, {5}, {5}, {5}},
    };
    const QtMessageHandler previous = qInstallMessageHandler(keepRefusals);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        FakeHidTransport transport;
        DDeviceKeyboardLink link(&transport);
        link.initHid(record("sim:lists", c.model));
        const auto list = [](int command, const QList<int>& modes) {
            QByteArray r = deviceReport(command);
            for (int i = 0; i < modes.size(); ++i)
                r[6 + i] = char(modes[i]);
            r[6 + modes.size()] = char(0xA5);
            r[7 + modes.size()] = 4;
            r[8 + modes.size()] = 4;
            return r;
        };
        refusalLines.clear();
        link.onHidSNDataArrived(reportWithText({{1, 0x15}, {5, 32}}, 6, QByteArray(32, 'a')), c.model);
        link.onHidDataArrived(list(0x0A, c.kbTold), 64, 888);
        link.onHidDataArrived(list(0x02, c.sideTold), 64, 888);
        EXPECT_TRUE(link.isReady());
        EXPECT_EQ(link.getKbLightTypeInfo().lightTypeList, c.kbTaken);
        EXPECT_EQ(link.getKbLightTypeInfo().SpeedMax, 4);
        EXPECT_EQ(link.getSideLightTypeInfo().lightTypeList, c.sideTaken);
        const bool trimmed = c.kbTold != c.kbTaken || c.sideTold != c.sideTaken;
        EXPECT_EQ(!refusalLines.isEmpty(), trimmed) << refusalLines.join('\n').toStdString();
        // Asked once, answered once: the same list again is not taken.
        link.onHidDataArrived(list(0x0A, {0, 1, 2, 3, 4, 5, 6}), 64, 888);
        EXPECT_EQ(link.getKbLightTypeInfo().lightTypeList, c.kbTaken);
    }
    qInstallMessageHandler(previous);
}

// A keyboard repeats its setting unasked: the page hears of each report, the file is written
// only when the setting or its mode in use changed.
TEST_F(LinkTest, ARepeatedSettingIsAnnouncedWithoutWritingTheFileAgain) {
    LinkProfileFile profile;
    ASSERT_TRUE(profile.ok());
    QSignalSpy announced(link.get(), &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    QSignalSpy custom(link.get(), &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09);
    showStoring(profile);
    const auto fileId = [&] { return inodeOf(profile.path()); };
    ino_t held = fileId();
    for (int i = 0; i < 5; ++i)
        feed(deviceReport(0x07, {{6, 2}, {7, 3}}));
    EXPECT_EQ(announced.count(), 5);
    EXPECT_EQ(fileId(), held);

    feed(deviceReport(0x07, {{6, 2}, {7, 4}}));
    EXPECT_NE(fileId(), held) << "a changed setting is written";
    held = fileId();
    feed(deviceReport(0x09, {{2, 1}}));
    EXPECT_NE(fileId(), held) << "Custom becomes the mode in use";
    held = fileId();
    feed(deviceReport(0x09, {{2, 0}}));
    EXPECT_EQ(fileId(), held) << "Custom is in use already";
    EXPECT_EQ(custom.count(), 2);
    feed(deviceReport(0x07, {{6, 2}, {7, 4}}));
    EXPECT_NE(fileId(), held) << "the same setting, but its mode comes back into use";
    EXPECT_EQ(CDravikXML_SelectProFileMouseLightTypeUsingIndex(profile.path(), "1", 0), 2);
    EXPECT_EQ(announced.count(), 7);
}

// The keyboard answers a light inquiry with its light as it was when it read the inquiry: when the
// program has changed the light or shown another profile since, storing the answer would undo that
// change or put the old light in the new profile. Such an answer tells the light the keyboard had
// when asked. A change made on the keyboard, unasked, is stored.
TEST_F(LinkTest, AnAnswerOutdatedByALaterChangeIsNotStored) {
    LinkProfileFile profile;
    ASSERT_TRUE(profile.ok());
    QSignalSpy announced(link.get(), &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    showStoring(profile);
    feed(deviceReport(0x08, {{6, 0}}));
    const auto modeIn = [&](const char* index, int hidType) {
        return CDravikXML_SelectProFileMouseLightTypeUsingIndex(profile.path(), index, hidType);
    };
    ASSERT_EQ(modeIn("1", 0), 2);
    ASSERT_EQ(modeIn("1", 1), 0);
    const auto write = [&](std::initializer_list<std::pair<int, int>> bytes) {
        QByteArray r = reportWith(bytes);
        return link->getHidInterface()->sendHidBuff(reinterpret_cast<const unsigned char*>(r.constData()));
    };
    struct Case {
        const char* what;
        std::function<void()> between; // after the inquiry, before its answers
        bool stored;
    };
    const Case cases[] = {
        {"nothing changed: the answer is the keyboard's light", [] {}, true},
        {"a keyboard light written",
         [&] {
             ASSERT_EQ(write({{0, 1}, {1, 0x06}, {5, 14}, {6, 1}}), 0);
         },
         false},
        {"custom LEDs written",
         [&] {
             ASSERT_EQ(write({{0, 1}, {1, 0x08}, {2, 2}, {5, 54}}), 0);
         },
         false},
        {"the keyboard reset",
         [&] {
             ASSERT_EQ(write({{0, 1}, {1, 0x13}, {5, 1}, {6, 1}}), 0);
         },
         false},
        {"a key lock written",
         [&] {
             ASSERT_EQ(write({{0, 1}, {1, 0x13}, {5, 1}, {13, 1}}), 0);
         },
         true},
        {"another profile shown", [&] { link->setProfileIndex(2); }, false},
    };
    int mode = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        link->setProfileIndex(1);
        const int announcedBefore = announced.count();
        link->reinquireLightConfig();
        c.between();
        // What the page stores for the change it made meanwhile: the stale answer must not undo it.
        constexpr int kKept = 7, kSideKept = 3;
        if (!c.stored) {
            ASSERT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(profile.path(), "1", 0, kKept), 0);
            ASSERT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(profile.path(), "1", 1, kSideKept), 0);
        }
        const int profile2Before = modeIn("2", 0);
        mode = mode == 3 ? 4 : 3;
        // An answer the program overtook tells the light asked about: keyboard 2, side 0.
        const int answered = c.stored ? mode : 2;
        const int sideAnswered = c.stored ? 5 : 0;
        feed(deviceReport(0x07, {{6, answered}}));
        feed(deviceReport(0x08, {{6, sideAnswered}}));
        EXPECT_EQ(modeIn("1", 0), c.stored ? answered : kKept);
        EXPECT_EQ(modeIn("1", 1), c.stored ? sideAnswered : kSideKept);
        EXPECT_EQ(modeIn("2", 0), profile2Before) << "never in the profile shown after the inquiry";
        EXPECT_EQ(announced.count() - announcedBefore, c.stored ? 2 : 0);

        // Changed on the keyboard afterwards: stored in the profile shown, whatever came before.
        const QByteArray shown = QByteArray::number(link->getProfileIndex());
        feed(deviceReport(0x07, {{6, 1}}));
        EXPECT_EQ(modeIn(shown.constData(), 0), 1);
        // Back to where each case starts.
        link->setProfileIndex(1);
        feed(deviceReport(0x07, {{6, 2}}));
        feed(deviceReport(0x08, {{6, 0}}));
    }
}

TEST_F(LinkTest, ProfileSwitchKeyOnlyToAProfileThatExists) {
    LinkProfileFile profile;
    ASSERT_TRUE(profile.ok());
    ASSERT_TRUE(profile.setKey(30, 7, "2"));
    ASSERT_TRUE(profile.setKey(31, 7, "9"));
    ASSERT_TRUE(profile.setKey(32, 7, "x"));
    ASSERT_TRUE(profile.setKey(33, 5, "2"));
    QSignalSpy switched(link.get(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
    link->setXmlPath(profile.path());
    const struct {
        int key, pressed;
        QList<int> switches;
    } steps[] = {
        {30, 0, {}},  // a release does nothing
        {30, 1, {2}}, // profile 2 exists
        {31, 1, {2}}, // profile 9 does not: ignored
        {32, 1, {2}}, // not a number: ignored
        {33, 1, {2}}, // a disabled key
        {34, 1, {2}}, // a key without an item
        {30, 1, {2, 2}},
    };
    for (const auto& s : steps) {
        feed(deviceReport(0x20, {{9, s.key}, {10, s.pressed}}));
        QList<int> got;
        for (const auto& args : switched)
            got << args.at(0).toInt();
        EXPECT_EQ(got, s.switches) << "key " << s.key;
    }
}

TEST_F(LinkTest, SerialNumberAnswerStartsTheChain) {
    open();
    // The worker asks for the serial number itself; a 31-character answer gets a new one.
    link->onHidSNDataArrived(reportWithText({{1, 0x15}, {5, 32}}, 6, QByteArray(31, 'a')), "T41RGB");
    ASSERT_TRUE(waitWritten(0x09, 1));
    const QString serial = link->getSerialNumber();
    EXPECT_EQ(serial.size(), 32);
    ASSERT_EQ(written(0x15).size(), 1);
    EXPECT_EQ(written(0x15).at(0).mid(6, 32), serial.toLatin1());
    // Then the three inquiries in order.
    QList<int> order;
    for (const QByteArray& r : transport.writes()) {
        const int cmd = static_cast<unsigned char>(r[1]);
        if (cmd == 0x15 || cmd == 0x06 || cmd == 0x07 || cmd == 0x09)
            order << cmd;
    }
    EXPECT_EQ(order, (QList<int>{0x15, 0x06, 0x07, 0x09}));

    feed(reportWith({{1, 0x0A}, {6, 0}, {7, 1}, {8, 0xA5}, {9, 4}, {10, 5}}));
    EXPECT_EQ(link->getKbLightTypeInfo().lightTypeList, (QList<int>{0, 1}));
    ASSERT_TRUE(waitWritten(0x01, 1));
    EXPECT_FALSE(link->isReady());
    feed(reportWith({{1, 0x02}, {6, 0xA5}, {7, 4}, {8, 4}}));
    EXPECT_TRUE(link->isReady());
    EXPECT_TRUE(link->getSideLightTypeInfo().lightTypeList.isEmpty());
    ASSERT_TRUE(waitWritten(0x0D, 1));
    feed(reportWith({{1, 0x0E}, {6 + 3, 0x21}}));
    EXPECT_EQ(link->getSupportKeyList(), (QList<QPair<int, int>>{{0, 3}, {5, 3}}));
    // A later answer (the keyboard asked again) replaces the list rather than adding copies.
    feed(reportWith({{1, 0x0E}, {6 + 11, 0x20}}));
    EXPECT_EQ(link->getSupportKeyList(), (QList<QPair<int, int>>{{5, 11}}));
    EXPECT_EQ(link->getColumnBitMap().value(3), 0);

    // The full-key report is echoed.
    feed(reportWith({{1, 0x05}, {6, 0x11}, {18, 0x22}, {19, 0x33}}));
    ASSERT_TRUE(waitWritten(0x04, 1));
    EXPECT_EQ(written(0x04).at(0)[6], char(0x11));
    EXPECT_EQ(written(0x04).at(0)[18], char(0x22));
    EXPECT_EQ(written(0x04).at(0)[19], char(0));
}

// Each report the keyboard may send reaches exactly the signal it stands for, with its arguments;
// reports the link does not act on emit nothing.
TEST_F(LinkTest, ReportsBecomeTheirSignals) {
    open();
    QSignalSpy sleepAck(link.get(), &DDeviceKeyboardLink::sigSleepTimeSetSuccessful);
    QSignalSpy macroAck(link.get(), &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd);
    QSignalSpy keyAck(link.get(), &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd);
    QSignalSpy firmware(link.get(), &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd);
    QSignalSpy identity(link.get(), &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d);
    QSignalSpy charge(link.get(), &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
    QSignalSpy download(link.get(), &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus);
    QSignalSpy switched(link.get(), &DDeviceKeyboardLink::sigCustomEventChangProfile);
    QSignalSpy* const spies[] = {&sleepAck, &macroAck, &keyAck,   &firmware,
                                 &identity, &charge,   &download, &switched};
    const auto counts = [&] {
        QList<int> out;
        for (QSignalSpy* spy : spies)
            out << spy->count();
        return out;
    };
    const struct {
        const char* name;
        QByteArray report;
        QList<int> counts; // in the order of spies
    } steps[] = {
        {"0x14 ack", deviceReport(0x14, {{2, 0}}), {1, 0, 0, 0, 0, 0, 0, 0}},
        {"0x14 byte 2 = 1", deviceReport(0x14, {{2, 1}}), {1, 0, 0, 0, 0, 0, 0, 0}},
        {"0x19", deviceReport(0x19, {{2, 3}, {4, 2}}), {1, 1, 0, 0, 0, 0, 0, 0}},
        {"0x18", deviceReport(0x18), {1, 1, 1, 0, 0, 0, 0, 0}},
        {"0x0B", deviceReport(0x0B, {{2, 7}}), {1, 1, 1, 1, 0, 0, 0, 0}},
        {"0x0D", reportWithText({{1, 0x0D}}, 6, "a,b,c,d,fifth,f"), {1, 1, 1, 1, 1, 0, 0, 0}},
        {"0x06 dropped", deviceReport(0x06, {{2, 1}, {5, 1}}), {1, 1, 1, 1, 1, 0, 0, 0}},
        {"unknown 0x33 dropped", deviceReport(0x33, {{5, 1}}), {1, 1, 1, 1, 1, 0, 0, 0}},
        {"0x20 without a profile", deviceReport(0x20, {{9, 4}, {10, 1}}), {1, 1, 1, 1, 1, 0, 0, 0}},
        {"status, download ok", status(0, 0, 0, 1), {1, 1, 1, 1, 1, 1, 1, 0}},
        {"status, no download", status(0), {1, 1, 1, 1, 1, 2, 1, 0}},
    };
    for (const auto& s : steps) {
        feed(s.report);
        EXPECT_EQ(counts(), s.counts) << s.name;
    }
    EXPECT_EQ(firmware.at(0).at(0).toInt(), 7);
    EXPECT_EQ(identity.at(0), (QList<QVariant>{QString("sim:link"), QString("fifth")}));
    EXPECT_EQ(download.at(0).at(0).toInt(), 1);
}

// Whether the serial number is the keyboard's own, as it answered, or one the link gave it: only
// its own tells one keyboard from another of its model.
TEST_F(LinkTest, TheSerialReplySaysWhetherTheNumberIsTheKeyboardsOwn) {
    open();
    EXPECT_EQ(link->serialReply(), DDeviceKeyboardLink::SerialReply::None) << "nothing answered yet";
    const QByteArray own = "0123456789abcdef0123456789abcdef";
    const struct {
        QByteArray answered;
        DDeviceKeyboardLink::SerialReply reply;
    } answers[] = {
        {QByteArray(31, 'a'), DDeviceKeyboardLink::SerialReply::NotValid},
        {own, DDeviceKeyboardLink::SerialReply::Own},
        {QByteArray(), DDeviceKeyboardLink::SerialReply::NotValid},
    };
    for (const auto& a : answers) {
        link->onHidSNDataArrived(reportWithText({{1, 0x15}, {5, 32}}, 6, a.answered), "T41RGB");
        EXPECT_EQ(link->serialReply(), a.reply) << a.answered.constData();
        if (a.reply == DDeviceKeyboardLink::SerialReply::Own)
            EXPECT_EQ(link->getSerialNumber().toLatin1(), a.answered);
        else
            EXPECT_NE(link->getSerialNumber().toLatin1(), a.answered);
    }
}

TEST(LinkOpenFailure, NoBuilderNoThreadForwardersDoNothing) {
    FakeHidTransport transport;
    transport.openHandle = 0;
    DDeviceKeyboardLink link(&transport);
    link.initHid(record("sim:missing", "T41RGB"));
    ASSERT_NE(link.getHidInterface(), nullptr);
    EXPECT_FALSE(link.getHidInterface()->isRunning());
    EXPECT_EQ(link.lockWin(1, 1, 1, 1), -1);
    link.resetKeyboard();
    link.checkSleepTime();
    link.setSleepTime(1, 2);
    link.reinquireLightConfig();
    link.onHidSNDataArrived(reportWith({{1, 0x15}}), "T41RGB");
    link.onHidDataArrived(keyState({0, 0, 4}), 64, 888);
    EXPECT_EQ(transport.count(TransportEvent::Write), 0);
    EXPECT_FALSE(link.isReady());
}

} // namespace
