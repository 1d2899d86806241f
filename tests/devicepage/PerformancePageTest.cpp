// The performance page against a real profile file and a keyboard on a recording transport: the
// sleep-time checks and their outcome, the wait for the keyboard's acknowledgement, the four locks
// in report order on every click, and "Keyboard properties".
#include "DPerformancePage.h"
#include "DevicePageDoubles.h"
#include "dravik_sdk.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Outcome = DPerformancePage::SleepTimeOutcome;

const char* const kLightLonger =
    "The time when the light enters sleep cannot be longer than the keyboard enters sleep";
const char* const kTooShort = "Keyboard enters sleep time is too short";
const char* const kSet = "Sleep time has been set";
const char* const kFailed = "Sleep time set failed";

QByteArray sleepReport(int light, int keyboard) {
    return reportWith({{0, 1},
                       {1, 0x13},
                       {2, 1},
                       {5, 1},
                       {9, (light >> 8) & 0xFF},
                       {10, light & 0xFF},
                       {11, (keyboard >> 8) & 0xFF},
                       {12, keyboard & 0xFF}});
}

QByteArray lockReport(int win, int shiftTab, int altTab, int altF4) {
    return reportWith({{0, 1}, {1, 0x13}, {5, 1}, {13, win}, {14, shiftTab}, {15, altTab}, {16, altF4}});
}

class Performance : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("appProfile_Default.xml").toLocal8Bit();
        ASSERT_EQ(CDravikXML_CreateXMLFile(path.constData()), 0);
        ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0), 0);
        ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(path.constData(), "2", "Profile2", 0), 0);
        page = std::make_unique<DPerformancePage>();
        page->setProfilePath(path.constData());
        page->setProfileIndex(2);
        page->setNotice(&notice);
        page->setKeyboardCommands(&keyboard.commands);
        // The keyboard acknowledges a sleep-time write the way the link reports it: a queued signal
        // from another thread, which only an event-processing wait can receive.
        DPerformancePage* target = page.get();
        keyboard.transport.onWrite = [this, target](const QByteArray& r) {
            if (acknowledge && quint8(r[1]) == 0x13 && r[2] == 1)
                QMetaObject::invokeMethod(target, "onSleepTimeSetSuccessful", Qt::QueuedConnection);
        };
    }
    void TearDown() override { keyboard.transport.onWrite = nullptr; }

    intoSleepTimeInfo stored() const {
        intoSleepTimeInfo s{-1, -1};
        CDravikXML_GetProFileIntoSleepTimeInfo(path.constData(), "2", &s);
        return s;
    }
    QList<QByteArray> sleepWrites() const {
        QList<QByteArray> out;
        for (const QByteArray& r : keyboard.commandReports())
            if (r[2] == 1)
                out.append(r);
        return out;
    }
    template <class T> T* child(const char* name) { return page->findChild<T*>(QLatin1String(name)); }

    QTemporaryDir dir;
    QByteArray path;
    RecordingNotice notice;
    RecordedKeyboard keyboard;
    std::atomic<bool> acknowledge{true};
    std::unique_ptr<DPerformancePage> page;
};

TEST_F(Performance, SleepTimeOutcomes) {
    struct Case {
        int light;
        int keyboard; // seconds
        Outcome outcome;
        const char* text;
    };
    const Case cases[] = {
        {300, 300, Outcome::Set, kSet},
        {600, 300, Outcome::LightLongerThanKeyboard, kLightLonger},
        {100, 240, Outcome::KeyboardTooShort, kTooShort},
        {600, 240, Outcome::LightLongerThanKeyboard, kLightLonger},
        {600, 600, Outcome::Set, kSet},
        {601, 600, Outcome::LightLongerThanKeyboard, kLightLonger},
        {0, 300, Outcome::Set, kSet},
        {0, 0, Outcome::KeyboardTooShort, kTooShort},
        {-1, 300, Outcome::LightOutOfRange, "The light sleep time must be between 0 and 60000 seconds"},
        {60001, 61000, Outcome::LightOutOfRange, "The light sleep time must be between 0 and 60000 seconds"},
        {100, 60060, Outcome::KeyboardOutOfRange,
         "The keyboard sleep time must be between 5 and 1000 minutes"},
        {60000, 60000, Outcome::Set, kSet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.light << "/" << c.keyboard);
        const int writesBefore = sleepWrites().size();
        const intoSleepTimeInfo before = stored();
        EXPECT_EQ(page->applySleepTime(c.light, c.keyboard), c.outcome);
        EXPECT_EQ(notice.last().toStdString(), c.text);
        if (c.outcome == Outcome::Set) {
            ASSERT_TRUE(keyboard.waitForCommandReports(0));
            ASSERT_EQ(sleepWrites().size(), writesBefore + 1);
            EXPECT_EQ(sleepWrites().last().toHex(' '), sleepReport(c.light, c.keyboard).toHex(' '));
            EXPECT_EQ(stored().lightSeconds, c.light);
            EXPECT_EQ(stored().keyboardMinutes, c.keyboard / 60);
        } else {
            EXPECT_EQ(sleepWrites().size(), writesBefore) << "a refused time must not reach the keyboard";
            EXPECT_EQ(stored().lightSeconds, before.lightSeconds);
            EXPECT_EQ(stored().keyboardMinutes, before.keyboardMinutes);
        }
    }
}

TEST_F(Performance, SubmitReadsTheFieldsAsSecondsAndMinutes) {
    QSignalSpy submitted(page.get(), &DPerformancePage::sigLightAndKeyboardSleepTime);
    struct Case {
        const char* light;
        const char* keyboard;
        int lightSeconds;
        int keyboardSeconds;
        const char* text;
    };
    for (const Case& c : {Case{"100", "4", 100, 240, kTooShort}, Case{"600", "4", 600, 240, kLightLonger},
                          Case{"", "5", 0, 300, kSet}, Case{"120", "10", 120, 600, kSet}}) {
        SCOPED_TRACE(c.light);
        child<QLineEdit>("lineEdit_LightSleep")->setText(c.light);
        child<QLineEdit>("lineEdit_KeyboardSleep")->setText(c.keyboard);
        child<QPushButton>("pushButton_SubmitSleepTime")->click();
        ASSERT_FALSE(submitted.isEmpty());
        EXPECT_EQ(submitted.last().at(0).toInt(), c.lightSeconds);
        EXPECT_EQ(submitted.last().at(1).toInt(), c.keyboardSeconds);
        EXPECT_EQ(notice.last().toStdString(), c.text);
    }
    page->loadPerformanceSettings();
    EXPECT_EQ(child<QLineEdit>("lineEdit_LightSleep")->text(), "120");
    EXPECT_EQ(child<QLineEdit>("lineEdit_KeyboardSleep")->text(), "10");
}

TEST_F(Performance, AKeyboardThatDoesNotAcknowledgeLeavesTheProfileUnchanged) {
    ASSERT_EQ(page->applySleepTime(300, 600), Outcome::Set);
    acknowledge = false;
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(page->applySleepTime(120, 900), Outcome::NotAcknowledged);
    EXPECT_GE(waited.elapsed(), DPerformancePage::ackTimeoutMs - 50);
    EXPECT_EQ(notice.last().toStdString(), kFailed);
    EXPECT_EQ(stored().lightSeconds, 300);
    EXPECT_EQ(stored().keyboardMinutes, 10);
    EXPECT_EQ(sleepWrites().last().toHex(' '), sleepReport(120, 900).toHex(' '))
        << "the write itself went out";

    page->setKeyboardCommands(nullptr); // no keyboard shown
    EXPECT_EQ(page->applySleepTime(120, 900), Outcome::NotAcknowledged);
    EXPECT_EQ(stored().lightSeconds, 300);
}

TEST_F(Performance, TimesAcknowledgedAfterAProfileSwitchGoToTheProfileTheyWereSentFor) {
    ASSERT_EQ(page->applySleepTime(300, 600), Outcome::Set);
    // Another profile is applied while the page waits; the keyboard's answer comes after it.
    DPerformancePage* target = page.get();
    keyboard.transport.onWrite = [target](const QByteArray& r) {
        if (quint8(r[1]) == 0x13 && r[2] == 1) {
            QMetaObject::invokeMethod(
                target, [target] { target->setProfileIndex(1); }, Qt::QueuedConnection);
            QMetaObject::invokeMethod(target, "onSleepTimeSetSuccessful", Qt::QueuedConnection);
        }
    };
    EXPECT_EQ(page->applySleepTime(120, 900), Outcome::Set);
    EXPECT_EQ(stored().lightSeconds, 120) << "profile 2, current when Submit was pressed";
    EXPECT_EQ(stored().keyboardMinutes, 15);
    intoSleepTimeInfo other{-1, -1};
    CDravikXML_GetProFileIntoSleepTimeInfo(path.constData(), "1", &other);
    EXPECT_EQ(other.lightSeconds, -1) << "profile 1 was never sent anything";
}

TEST_F(Performance, NothingStoredShowsTheDefaultsStoredValuesShowThemselves) {
    page->loadPerformanceSettings();
    for (const char* box : {"checkBox_disableWindowsKey", "checkBox_disableSHIFT_TAB",
                            "checkBox_disableALT_TAB", "checkBox_disableALT_F4"})
        EXPECT_FALSE(child<QCheckBox>(box)->isChecked()) << box;
    EXPECT_EQ(child<QLineEdit>("lineEdit_LightSleep")->text(), "600");
    EXPECT_EQ(child<QLineEdit>("lineEdit_KeyboardSleep")->text(), "30");

    // Profile order: Alt+Tab, Alt+F4, Shift+Tab, Windows key.
    ASSERT_EQ(CDravikXML_AddProFileFunctionInfo(path.constData(), "2", "0", "1", "0", "1"), 0);
    ASSERT_EQ(CDravikXML_SetProFileIntoSleepTimeInfo(path.constData(), "2", 45, 7), 0);
    page->loadPerformanceSettings();
    EXPECT_FALSE(child<QCheckBox>("checkBox_disableALT_TAB")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("checkBox_disableALT_F4")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("checkBox_disableSHIFT_TAB")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("checkBox_disableWindowsKey")->isChecked());
    EXPECT_EQ(child<QLineEdit>("lineEdit_LightSleep")->text(), "45");
    EXPECT_EQ(child<QLineEdit>("lineEdit_KeyboardSleep")->text(), "7");
}

TEST_F(Performance, EveryClickStoresAndSendsAllFourLocksInReportOrder) {
    page->loadPerformanceSettings();
    struct Step {
        const char* box;
        QByteArray report;      // Windows key, Shift+Tab, Alt+Tab, Alt+F4 at bytes 13..16
        const char* profile[4]; // Alt+Tab, Alt+F4, Shift+Tab, Windows key
    };
    const Step steps[] = {
        {"checkBox_disableWindowsKey", lockReport(1, 0, 0, 0), {"0", "0", "0", "1"}},
        {"checkBox_disableALT_TAB", lockReport(1, 0, 1, 0), {"1", "0", "0", "1"}},
        {"checkBox_disableALT_F4", lockReport(1, 0, 1, 1), {"1", "1", "0", "1"}},
        {"checkBox_disableSHIFT_TAB", lockReport(1, 1, 1, 1), {"1", "1", "1", "1"}},
        {"checkBox_disableWindowsKey", lockReport(0, 1, 1, 1), {"1", "1", "1", "0"}},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "click " << n + 1 << " " << s.box);
        child<QCheckBox>(s.box)->click();
        ++n;
        ASSERT_TRUE(keyboard.waitForCommandReports(n));
        EXPECT_EQ(keyboard.commandReports().at(n - 1).toHex(' '), s.report.toHex(' '));
        profileFunctionInfo f{};
        ASSERT_EQ(CDravikXML_GetProFileFunctionInfo(path.constData(), "2", &f), 0);
        EXPECT_STREQ(f.altTab, s.profile[0]);
        EXPECT_STREQ(f.altF4, s.profile[1]);
        EXPECT_STREQ(f.shiftTab, s.profile[2]);
        EXPECT_STREQ(f.winKey, s.profile[3]);
    }
    EXPECT_EQ(keyboard.commandReports().size(), n);
}

TEST_F(Performance, AnEmptiedSleepFieldShowsItsWholeRangeHint) {
    page->resize(1096, 250);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), 20000));
    for (const char* name : {"lineEdit_LightSleep", "lineEdit_KeyboardSleep"}) {
        SCOPED_TRACE(name);
        auto* edit = child<QLineEdit>(name);
        edit->clear();
        // The text area is the edit less its 1-pixel frame and the 2-pixel text margin each side.
        EXPECT_GE(edit->width() - 6, edit->fontMetrics().horizontalAdvance(edit->placeholderText()))
            << edit->width();
    }
}

TEST_F(Performance, ResetAsksTheDevicePage) {
    QSignalSpy reset(page.get(), &DPerformancePage::sigResetoreCurrentProfile);
    child<QPushButton>("pushButton_Restore")->click();
    EXPECT_EQ(reset.size(), 1);
}

TEST_F(Performance, KeyboardPropertiesOpensTheDesktopsSettingsOrIsHidden) {
    QTemporaryDir bin;
    const QString marker = bin.filePath("started");
    const QString release = bin.filePath("release");
    const QString finished = bin.filePath("finished");
    // The stand-in settings program says who it is (the marker appears whole), then stays open
    // until the test releases it, as the real one stays open until the user closes it.
    auto writeProgram = [&](const QString& name) {
        QFile f(bin.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QString("#!/bin/sh\n"
                        "echo \"%1 $*\" > '%2.tmp' && mv '%2.tmp' '%2'\n"
                        "i=0; while [ ! -e '%3' ] && [ $i -lt 1200 ]; do sleep 0.1; i=$((i+1)); done\n"
                        "touch '%4'\n")
                    .arg(name, marker, release, finished)
                    .toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    auto* button = child<QPushButton>("pushButton_keyboardProperties");

    page->setKeyboardSettingsLauncher(DKeyboardSettingsLauncher("XFCE", {bin.path()}));
    EXPECT_TRUE(button->isHidden()) << "nothing installed: nothing offered";

    writeProgram("gnome-control-center");
    writeProgram("xfce4-keyboard-settings");
    EXPECT_EQ(DKeyboardSettingsLauncher("", {bin.path()}).arguments(), QStringList{"keyboard"});
    page->setKeyboardSettingsLauncher(DKeyboardSettingsLauncher("ubuntu:XFCE", {bin.path()}));
    EXPECT_FALSE(button->isHidden());
    button->click();
    EXPECT_FALSE(QFile::exists(finished)) << "the page must not wait for the settings program";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 20000));
    QFile m(marker);
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    EXPECT_EQ(m.readAll().trimmed(), QByteArray("xfce4-keyboard-settings"));
    // Let the program end before its folder goes.
    EXPECT_TRUE(QFile(release).open(QIODevice::WriteOnly));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(finished); }, 20000));
}

} // namespace
