// The lighting page on its own, with a real profile file and a worker on a recording transport:
// what each click stores, tells the device page and sends, in that order; what the page offers and
// shows for the keyboard's capabilities; and the inputs that must leave a clear state.
#include "DLightsConfigPage.h"
#include "FakeHidTransport.h"
#include "LightModes.h"
#include "LightProfileFile.h"
#include "MainHidInterFace.h"
#include "WaitUntil.h"
#include "sliderCustomWidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace lightmodes;

namespace {

lightTypeInfo caps(QList<int> modes, int speedMax = 4, int brightnessMax = 4) {
    lightTypeInfo c;
    c.lightTypeList = modes;
    c.SpeedMax = speedMax;
    c.BrightnessMax = brightnessMax;
    return c;
}

const QList<int> kAllKeyboardModes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 100};

class LightsPage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("appProfile_Default.xml").toLocal8Bit();
        ASSERT_TRUE(lighttest::createProfileFile(path, {1, 2}));
        worker = std::make_unique<MainHidInterFace>(&transport, 0, QStringLiteral("T41RGB"));
        ASSERT_EQ(worker->openPath(QStringLiteral("fake")), 0);
        worker->start();
        // The serial-number inquiry of the open goes out first.
        ASSERT_TRUE(waitUntil(
            [&] { return worker->sendQueueSize() == 0 && transport.count(TransportEvent::Write) > 0; }));

        page = std::make_unique<DLightsConfigPage>();
        page->resize(1098, 272);
        page->setProfileIndex(1);
        page->setProfilePath(path.constData());
        page->setHidInterface(worker.get());
        page->setLightTypeInfo(caps(kAllKeyboardModes), caps({0, 1, 2, 3, 4, 5}));
        QObject::connect(page.get(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB,
                         [this](int mode, colorInfoData r) { signalled("kb", mode, r); });
        QObject::connect(page.get(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side,
                         [this](int mode, colorInfoData r) { signalled("side", mode, r); });
        QObject::connect(page.get(), &DLightsConfigPage::sigLightConfigHaveChanged,
                         [this](int cause, colorInfoData r) { signalled("changed", cause, r); });
        QObject::connect(page.get(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage,
                         [this](QString text) { messages << text; });
    }

    void TearDown() override {
        page.reset();
        if (worker)
            worker->hidApi_Close(0);
    }

    // At every signal: the profile must already hold the record, and its report must not be out yet.
    void signalled(const char* what, int arg, const colorInfoData& r) {
        events.push_back(QString("%1 %2").arg(what).arg(arg).toStdString());
        if (!checkOrder)
            return;
        colorInfoData inFile{};
        const QByteArray index = QByteArray::number(page->profileIndex());
        EXPECT_TRUE(CDravikXML_SelectProfileColorDataInfo(path.constData(), index.constData(), r.hidType,
                                                          r.ledType, &inFile))
            << what << ": stored before the signal";
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&inFile), sizeof inFile),
                  QByteArray(reinterpret_cast<const char*>(&r), sizeof r))
            << what;
        const int queued = worker ? worker->sendQueueSize() : 0;
        EXPECT_EQ(queued + lightReports().size(), reportsBefore) << what << ": report after the signal";
    }

    // Light-setting writes (0x06 / 0x07 with byte 2 = 0) that reached the transport.
    QList<QByteArray> lightReports() const {
        QList<QByteArray> out;
        for (const QByteArray& w : transport.writes()) {
            if (w.size() >= 64 && (w[1] == 0x06 || w[1] == 0x07) && w[2] == 0)
                out << w;
        }
        return out;
    }

    // Runs an action and returns the light reports it sent (waiting for them to be written).
    QList<QByteArray> sent(const std::function<void()>& action, int expected) {
        EXPECT_TRUE(waitUntil([&] { return worker->sendQueueSize() == 0; }));
        reportsBefore = lightReports().size();
        checkOrder = true;
        action();
        checkOrder = false;
        EXPECT_TRUE(waitUntil([&] { return lightReports().size() >= reportsBefore + expected; }));
        QTest::qWait(30); // nothing more arrives
        return lightReports().mid(reportsBefore);
    }

    QAbstractButton* button(const char* name) const { return page->findChild<QAbstractButton*>(name); }
    QFrame* frame(const char* name) const { return page->findChild<QFrame*>(name); }

    colorInfoData stored(int target, int mode, const char* index = "1") const {
        return lighttest::storedItem(path, index, target, mode);
    }
    int inUse(int target, const char* index = "1") const {
        return CDravikXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), index, target);
    }

    static std::vector<int> setting(const QByteArray& report) {
        std::vector<int> out;
        for (int i = 5; i <= 17; ++i)
            out.push_back(static_cast<unsigned char>(report[i]));
        return out;
    }

    QTemporaryDir dir;
    QByteArray path;
    FakeHidTransport transport;
    std::unique_ptr<MainHidInterFace> worker;
    std::unique_ptr<DLightsConfigPage> page;
    std::vector<std::string> events;
    QStringList messages;
    int reportsBefore = 0;
    bool checkOrder = false; // inside sent(): every signal checks the order of store, signal, report
};

} // namespace

TEST_F(LightsPage, AModeClickStoresSignalsThenSendsOneReportEveryTime) {
    page->loadKeyboardLightMode(); // a new profile: no mode in use, nothing chosen
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(page->keyboardMode(), -1);

    const auto reports = sent([&] { button("toolButton_Radar")->click(); }, 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"kb 4"}));
    EXPECT_EQ(setting(reports[0]), (std::vector<int>{14, 4, 2, 2, 255, 0, 0, 0, 0, 0, 6, 1, 0}));
    EXPECT_EQ(stored(0, 4).direction, 6) << "created with the mode's defaults";
    EXPECT_EQ(inUse(0), 4) << "opening a mode marks it in use";
    EXPECT_TRUE(button("toolButton_Radar")->isChecked());
    EXPECT_EQ(page->findChild<QLabel*>("label_LightMode")->text(), "Radar");

    // The same button again: everything again, one report.
    events.clear();
    EXPECT_EQ(sent([&] { button("toolButton_Radar")->click(); }, 1).size(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"kb 4"}));
}

TEST_F(LightsPage, ParameterChangesStoreSignalWithTheirCauseAndSend) {
    button("toolButton_Wave")->click();
    ASSERT_EQ(page->currentColorInfo().ledType, 2);
    events.clear();

    // The slider's tick i is step i + 1; wire value i.
    auto reports = sent([&] { emit page->brightnessSlider()->sigBackCurrentPositionNum(2); }, 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(stored(0, 2).brightness, 3);
    EXPECT_EQ(reports[0][7], 2);
    reports = sent([&] { emit page->speedSlider()->sigBackCurrentPositionNum(4); }, 1);
    EXPECT_EQ(stored(0, 2).speed, 5);
    EXPECT_EQ(reports.value(0)[8], 4);
    reports = sent([&] { button("pushButton_Up")->click(); }, 1);
    EXPECT_EQ(stored(0, 2).direction, 2);
    EXPECT_TRUE(button("pushButton_Up")->isChecked());
    EXPECT_FALSE(button("pushButton_Right")->isChecked());
    EXPECT_EQ(reports.value(0)[15], 2);
    reports = sent([&] { button("checkBox_FullColorMode")->click(); }, 1);
    EXPECT_EQ(stored(0, 2).fullColor, 0);
    EXPECT_EQ(reports.value(0)[16], 0);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 2", "changed 3", "changed 4", "changed 1"}));
    EXPECT_EQ(inUse(0), 2);
}

TEST_F(LightsPage, StaticSendsNoFullColourButKeepsIt) {
    const auto reports = sent([&] { button("toolButton_Static")->click(); }, 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(stored(0, 0).fullColor, 1);
    EXPECT_EQ(reports[0][16], 0);
}

TEST_F(LightsPage, StoredValuesBeyondTheKeyboardAreKeptButSentClamped) {
    colorInfoData r = defaultRecord(0, 1);
    r.brightness = 9;
    r.topR = 400;
    ASSERT_EQ(CDravikXML_AddProFileLightInfoItem(path.constData(), "1", r), 0);
    ASSERT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(path.constData(), "1", 0, 1), 0);
    const auto reports = sent([&] { page->loadKeyboardLightMode(); }, 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0][7], 4) << "BrightnessMax 4";
    EXPECT_EQ(static_cast<unsigned char>(reports[0][9]), 255);
    EXPECT_EQ(stored(0, 1).brightness, 9);
    EXPECT_EQ(page->brightnessSlider()->ticks().knobX(),
              page->brightnessSlider()->ticks().tickPositions().last())
        << "the knob shows the nearest end";
    EXPECT_TRUE(button("toolButton_Breath")->isChecked());
}

TEST_F(LightsPage, OffersTheKeyboardsModesAndTheSwitchOnlyWithSideLight) {
    page->show();
    page->setLightTypeInfo(caps({0, 1, 2}), caps({}));
    std::vector<std::string> shown;
    for (const ModeButton& b : keyboardButtons()) {
        if (button(b.objectName)->isVisibleTo(page.get()))
            shown.push_back(b.objectName);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"toolButton_Static", "toolButton_Breath", "toolButton_Wave",
                                               "toolButton_MusicalRhythm", "toolButton_CustomLed"}));
    EXPECT_FALSE(frame("frame_B")->isVisibleTo(page.get()));
    page->on_toolButton_LightSelectTypeChanged_clicked();
    EXPECT_EQ(messages, QStringList{"The device has no atmosphere lamp"});
    EXPECT_EQ(page->shownTarget(), 0);

    // A later keyboard with side light gets the switch back, with its own side modes.
    page->setLightTypeInfo(caps({}), caps({0, 5}));
    EXPECT_TRUE(frame("frame_B")->isVisibleTo(page.get()));
    EXPECT_FALSE(button("toolButton_SideClose")->isHidden()) << "on the side page, not shown yet";
    EXPECT_TRUE(button("toolButton_SideWave")->isHidden());
    EXPECT_FALSE(button("toolButton_Static")->isVisibleTo(page.get())) << "a keyboard without modes";
    EXPECT_TRUE(button("toolButton_MusicalRhythm")->isVisibleTo(page.get()));
}

TEST_F(LightsPage, ControlsFollowTheMode) {
    page->show();
    struct Case {
        const char* button;
        std::vector<bool> frames; // brightness, speed, direction, full colour, bottom colour
    };
    const std::vector<Case> cases = {
        {"toolButton_Static", {true, false, false, false, false}},
        {"toolButton_MusicalRhythm", {true, false, false, true, true}},
        {"toolButton_Ripple", {true, true, false, true, true}},
        {"toolButton_SpeedRespond", {true, false, true, true, true}},
        {"toolButton_Wave", {true, true, true, true, true}},
    };
    const char* frames[] = {"frame_Brightness", "frame_Speed", "frame_DirectionMain", "frame_23", "frame_25"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        button(c.button)->click();
        std::vector<bool> got;
        for (const char* f : frames)
            got.push_back(frame(f)->isVisibleTo(page.get()));
        EXPECT_EQ(got, c.frames);
        EXPECT_TRUE(frame("frame_24")->isVisibleTo(page.get()));
    }
    EXPECT_FALSE(button("pushButton_CW")->isVisibleTo(page.get())) << "Wave has no rotation";
    button("toolButton_CustomLed")->click();
    EXPECT_TRUE(frame("frame_D")->isVisibleTo(page.get()));
    button("toolButton_Radar")->click();
    EXPECT_FALSE(frame("frame_D")->isVisibleTo(page.get()));
    EXPECT_TRUE(button("pushButton_UnCW")->isVisibleTo(page.get()));
    EXPECT_FALSE(button("pushButton_Left")->isVisibleTo(page.get()));

    // Side Close leaves only the top colour.
    page->on_toolButton_LightSelectTypeChanged_clicked();
    button("toolButton_SideClose")->click();
    for (const char* f : frames)
        EXPECT_FALSE(frame(f)->isVisibleTo(page.get())) << f;
    EXPECT_TRUE(frame("frame_24")->isVisibleTo(page.get()));
}

TEST_F(LightsPage, ModesInUseWithoutAButtonOrNoLongerOfferedChooseNothing) {
    struct Case {
        const char* what;
        int mode;
        QList<int> offered;
    };
    const std::vector<Case> cases = {
        {"DPI", 13, kAllKeyboardModes},
        {"no button", 42, kAllKeyboardModes},
        {"no longer listed", 4, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page->setLightTypeInfo(caps(c.offered), caps({}));
        ASSERT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(path.constData(), "1", 0, c.mode), 0);
        events.clear();
        EXPECT_TRUE(sent([&] { page->loadKeyboardLightMode(); }, 0).isEmpty());
        EXPECT_TRUE(events.empty());
        for (const ModeButton& b : keyboardButtons())
            EXPECT_FALSE(button(b.objectName)->isChecked()) << b.objectName;
        EXPECT_EQ(page->keyboardMode(), -1);
        // A slider moved now has nothing to change.
        EXPECT_TRUE(sent([&] { page->onBackCurrentPositionNum_Brightness(1); }, 0).isEmpty());
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(inUse(0), c.mode);
    }
}

TEST_F(LightsPage, SideSwitchOpensTheSideModeInUseOrTheFirstListedAndSendsNothing) {
    page->setLightTypeInfo(caps(kAllKeyboardModes), caps({3, 1}));
    button("toolButton_Wave")->click();
    events.clear();

    // Nothing in use on the side: the first listed side mode, never an item for mode -1.
    auto reports = sent([&] { page->on_toolButton_LightSelectTypeChanged_clicked(); }, 0);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(page->shownTarget(), 1);
    EXPECT_EQ(page->findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 1);
    EXPECT_EQ(page->sideMode(), 3);
    EXPECT_EQ(inUse(1), 3);
    EXPECT_TRUE(button("toolButton_SideCollision")->isChecked());
    EXPECT_FALSE(CDravikXML_IsProFileAlreadyHaveLightInfo(path.constData(), "1", 1, -1));

    // A side mode in use that the side light does not list falls back the same way.
    ASSERT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(path.constData(), "1", 1, 4), 0);
    page->on_toolButton_LightSelectTypeChanged_clicked();
    EXPECT_EQ(page->shownTarget(), 0);
    EXPECT_EQ(page->keyboardMode(), 2) << "back on the keyboard's mode in use";
    page->on_toolButton_LightSelectTypeChanged_clicked();
    EXPECT_EQ(page->sideMode(), 3);

    reports = sent([&] { button("toolButton_SideBreath")->click(); }, 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(setting(reports[0]), (std::vector<int>{13, 1, 2, 2, 255, 0, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(reports[0][1], 0x07);
    EXPECT_EQ(events, (std::vector<std::string>{"side 1"}));
}

TEST_F(LightsPage, ASettingReportedByTheKeyboardIsShownAndNotSentBack) {
    button("toolButton_Static")->click();
    // What the link does with a 0x07: store the item and mark it in use.
    colorInfoData r = defaultRecord(0, 8);
    r.brightness = 2;
    r.topB = 99;
    ASSERT_EQ(CDravikXML_AddProFileLightInfoItem(path.constData(), "1", r), 0);
    ASSERT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(path.constData(), "1", 0, 8), 0);
    events.clear();
    EXPECT_TRUE(sent([&] { page->showLightTarget(0, 8); }, 0).isEmpty());
    EXPECT_EQ(events, (std::vector<std::string>{"changed -1"}));
    EXPECT_EQ(page->keyboardMode(), 8);
    EXPECT_EQ(page->currentColorInfo().topB, 99);
    EXPECT_TRUE(button("toolButton_Ripple")->isChecked());

    // A reported mode the page does not offer: nothing shown, nothing passed on, nothing sent.
    ASSERT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(path.constData(), "1", 0, 13), 0);
    events.clear();
    EXPECT_TRUE(sent([&] { page->showLightTarget(0, 13); }, 0).isEmpty());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(button("toolButton_Ripple")->isChecked());
}

TEST_F(LightsPage, ChangesGoToTheProfileLastSetAndSurviveAGoneKeyboard) {
    button("toolButton_Neon")->click();
    page->setProfileIndex(2);
    page->loadKeyboardLightMode();
    EXPECT_EQ(page->keyboardMode(), -1) << "profile 2 has no mode in use";
    button("toolButton_Breath")->click();
    EXPECT_EQ(inUse(0, "2"), 1);
    EXPECT_EQ(inUse(0, "1"), 3);
    EXPECT_EQ(stored(0, 1, "1").ledType, -99) << "nothing written to the other profile";

    // The keyboard goes away in the middle of a drag: the rest of the drag is stored, not sent.
    worker->hidApi_Close(0);
    worker.reset();
    events.clear();
    for (int i = 0; i < 5; ++i)
        emit page->brightnessSlider()->sigBackCurrentPositionNum(i);
    EXPECT_EQ(events.size(), 5u);
    EXPECT_EQ(stored(0, 1, "2").brightness, 5);
}

TEST_F(LightsPage, ALongProfilePathIsRefusedAndNothingIsWritten) {
    const QByteArray longPath = dir.filePath(QString(300, 'x')).toLocal8Bit();
    page->setProfilePath(longPath.constData());
    EXPECT_TRUE(page->profilePath().isEmpty());
    button("toolButton_Wave")->click();
    EXPECT_EQ(stored(0, 2).ledType, -99);
    EXPECT_EQ(page->keyboardMode(), 2) << "the page still works without a file";
}
