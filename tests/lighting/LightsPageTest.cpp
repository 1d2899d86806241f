// The lighting page on its own, with a real profile file and a worker on a recording transport:
// what each click stores, tells the device page and sends, in that order; what the page offers and
// shows for the keyboard's capabilities; and the inputs that must leave a clear state.
#include "DLightsConfigPageForm.h"
#include "LightsPageFixture.h"

#include "DToolTipExplain.h"
#include "LightDragStore.h"
#include "LightItemStore.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QTranslator>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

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

namespace {
void sliderMouse(sliderCustomWidget* slider, QEvent::Type type, int tick) {
    const QPoint at(slider->ticks().tickPositions().value(tick), slider->height() / 2);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, slider->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(slider, &e);
}
} // namespace

// A drag of a slider: every step is seen and sent at once, the profile is written at the drag's
// pace and when it ends, never two writes at once; a click stores at once, after what a drag left.
TEST_F(LightsPage, ASliderDragSendsEveryStepAndStoresAtItsEnd) {
    button("toolButton_Wave")->click();
    sliderCustomWidget* slider = page->brightnessSlider();
    ASSERT_TRUE(waitUntil([&] { return worker->sendQueueSize() == 0; }));
    const int reportsAtStart = lightReports().size();
    events.clear();

    sliderMouse(slider, QEvent::MouseButtonPress, 0);
    EXPECT_EQ(stored(0, 2).brightness, 1) << "the press is a click: stored at once";
    for (int tick = 1; tick <= 4; ++tick)
        sliderMouse(slider, QEvent::MouseMove, tick);
    EXPECT_EQ(stored(0, 2).brightness, 1) << "no write per step";
    EXPECT_EQ(events,
              (std::vector<std::string>{"changed 2", "changed 2", "changed 2", "changed 2", "changed 2"}));
    EXPECT_EQ(page->currentColorInfo().brightness, 5);
    sliderMouse(slider, QEvent::MouseButtonRelease, 4);
    EXPECT_TRUE(waitUntil([&] { return page->dragStore()->isIdle() && stored(0, 2).brightness == 5; }))
        << "the end of the drag is stored";
    ASSERT_TRUE(waitUntil([&] { return lightReports().size() == reportsAtStart + 5; }));
    QList<int> wire;
    for (const QByteArray& r : lightReports().mid(reportsAtStart))
        wire << r[7];
    EXPECT_EQ(wire, (QList<int>{0, 1, 2, 3, 4})) << "a report for every step";

    // A drag that ends with a click straight away: the click's value is the one that stays.
    sliderMouse(slider, QEvent::MouseButtonPress, 4);
    sliderMouse(slider, QEvent::MouseMove, 2);
    sliderMouse(slider, QEvent::MouseButtonRelease, 2);
    sliderMouse(slider, QEvent::MouseButtonPress, 0);
    sliderMouse(slider, QEvent::MouseButtonRelease, 0);
    EXPECT_EQ(stored(0, 2).brightness, 1);
    QTest::qWait(LightDragStore::kIntervalMs + 50);
    EXPECT_EQ(stored(0, 2).brightness, 1) << "no late write of the drag";

    // A long drag is written while it lasts, each write a while after the last, one at a time. The
    // pace is timed where the store keeps it, on the GUI thread: a loaded machine may start the
    // writer's own thread late by any amount.
    std::vector<std::chrono::steady_clock::time_point> starts;
    const QMetaObject::Connection timing =
        QObject::connect(page->dragStore(), &LightDragStore::writeStarting,
                         [&] { starts.push_back(std::chrono::steady_clock::now()); });
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
    page->dragStore()->setWriter([&](const LightItemStore& store, const colorInfoData& record) {
        mostAtOnce = std::max(mostAtOnce.load(), ++running);
        std::this_thread::sleep_for(std::chrono::milliseconds(150)); // a slow disk
        const bool ok = store.store(record);
        --running;
        return ok;
    });
    const int before = page->dragStore()->writesStarted();
    sliderMouse(slider, QEvent::MouseButtonPress, 0);
    int tick = 0;
    EXPECT_TRUE(stepUntil(
        [&] {
            tick = (tick + 1) % 5;
            sliderMouse(slider, QEvent::MouseMove, tick);
        },
        [&] { return page->dragStore()->writesStarted() >= before + 4; }, 20000, 10))
        << "written during the drag";
    const int heldTick = tick;
    EXPECT_TRUE(slider->isDragging());
    sliderMouse(slider, QEvent::MouseButtonRelease, heldTick);
    EXPECT_TRUE(waitUntil([&] { return page->dragStore()->isIdle(); }));
    EXPECT_EQ(stored(0, 2).brightness, heldTick + 1);
    EXPECT_EQ(mostAtOnce.load(), 1);
    QObject::disconnect(timing);
    ASSERT_GE(starts.size(), 4u);
    // The writes of the drag itself, not its last one at the release.
    for (size_t i = 1; i + 1 < starts.size(); ++i)
        EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(starts[i] - starts[i - 1]).count(),
                  LightDragStore::kIntervalMs - 1)
            << "write " << i;
}

namespace {
// The middle of the knob's orange in a picture of the slider.
double knobColumn(sliderCustomWidget* slider) {
    const QImage image = slider->grab().toImage();
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 90 && c.green() < 190 && c.blue() < 90) {
                sum += x + 0.5;
                ++count;
            }
        }
    }
    return count == 0 ? -1 : sum / count;
}
} // namespace

// Right to left the sliders are mirrored as the desktop's own are: the first step at the right end,
// the steps growing to the left; a press where a step is drawn chooses it, and the step stored is
// the same in both directions.
TEST_F(LightsPage, RightToLeftTheSlidersRunFromTheRightAndStoreTheSameSteps) {
    button("toolButton_Wave")->click();
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        page->setLayoutDirection(direction);
        for (sliderCustomWidget* slider : {page->brightnessSlider(), page->speedSlider()}) {
            ASSERT_EQ(slider->layoutDirection(), direction);
            const QVector<int> ticks = slider->ticks().tickPositions();
            for (const int step : {0, 4, 1}) {
                SCOPED_TRACE(::testing::Message()
                             << (direction == Qt::RightToLeft ? "right to left" : "left to right")
                             << (slider == page->speedSlider() ? " speed" : " brightness") << " step "
                             << step);
                const int drawnAt =
                    direction == Qt::RightToLeft ? slider->width() - ticks[step] : ticks[step];
                const QPoint at(drawnAt, slider->height() / 2);
                for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                    QMouseEvent e(type, at, slider->mapToGlobal(at), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier);
                    QApplication::sendEvent(slider, &e);
                }
                const colorInfoData record = stored(0, 2);
                EXPECT_EQ(slider == page->speedSlider() ? record.speed : record.brightness, step + 1);
                EXPECT_NEAR(knobColumn(slider), drawnAt, 1.0)
                    << "the knob is drawn where the step was pressed";
            }
        }
    }
    // The stored step is shown in the mirrored place too.
    page->setLayoutDirection(Qt::RightToLeft);
    page->brightnessSlider()->setCurrentIndex(4);
    EXPECT_NEAR(knobColumn(page->brightnessSlider()),
                page->brightnessSlider()->width() - page->brightnessSlider()->ticks().tickPositions()[4],
                1.0);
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
    const QByteArray longPath = dir.filePath(QStringLiteral("x/").repeated(DRAVIK_FILE_PATH_SIZE / 2)).toLocal8Bit();
    page->setProfilePath(longPath.constData());
    EXPECT_TRUE(page->profilePath().isEmpty());
    button("toolButton_Wave")->click();
    EXPECT_EQ(stored(0, 2).ledType, -99);
    EXPECT_EQ(page->keyboardMode(), 2) << "the page still works without a file";
}

TEST(LightsPageForm, StandsAsBuiltWithPicturesForFaces) {
    QWidget host;
    Ui_DLightsConfigPage form;
    form.setupUi(&host);
    int checked = 0;
    for (const ModeButton& b : keyboardButtons())
        checked += host.findChild<QAbstractButton*>(b.objectName)->isChecked() ? 1 : 0;
    for (const ModeButton& b : sideButtons())
        checked += host.findChild<QAbstractButton*>(b.objectName)->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(form.toolButton_Static->isChecked());
    EXPECT_EQ(form.stackedWidget->currentWidget(), form.page_KeyboardLightMode);
    form.retranslateUi(&host);
    for (const char* name : directionButtons()) {
        auto* d = host.findChild<QAbstractButton*>(name);
        EXPECT_FALSE(d->isChecked()) << name;
        EXPECT_TRUE(d->text().isEmpty()) << name;
        EXPECT_TRUE(d->styleSheet().contains("border-image")) << name;
    }
    for (const ModeButton& b : keyboardButtons()) {
        auto* m = host.findChild<QAbstractButton*>(b.objectName);
        EXPECT_TRUE(m->text().isEmpty()) << b.objectName;
        EXPECT_EQ(m->size(), QSize(20, 20)) << b.objectName;
        EXPECT_TRUE(m->styleSheet().contains(QString(":/images/deviceLed/%1Sel.png").arg(b.picture)))
            << b.objectName;
    }
    EXPECT_EQ(form.label_LightMode->text(), "Light mode");
    EXPECT_EQ(form.lineEdit_G->text(), "255");
}

TEST_F(LightsPage, ALanguageChangeOnlyChangesTexts) {
    page->show();
    button("toolButton_Wave")->click();
    QTest::mousePress(page->findChild<QLabel*>("label_Color12"), Qt::LeftButton);
    struct Look {
        bool checked;
        bool hidden;
        QString sheet;
        bool operator==(const Look& o) const {
            return checked == o.checked && hidden == o.hidden && sheet == o.sheet;
        }
    };
    const auto looks = [&] {
        QMap<QString, Look> out;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            auto* b = qobject_cast<QAbstractButton*>(w);
            out.insert(w->objectName() + QString::number(quintptr(w)),
                       {b && b->isChecked(), w->isHidden(), w->styleSheet()});
        }
        return out;
    };
    const auto before = looks();
    page->updateLightModeLabel();
    const auto after = looks();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_TRUE(after.value(it.key()) == it.value()) << it.key().toStdString();
    const auto text = [&](const char* name) { return page->findChild<QLineEdit*>(name)->text(); };
    EXPECT_EQ(text("lineEdit_R") + "," + text("lineEdit_G") + "," + text("lineEdit_B"), "0,85,255");
    EXPECT_EQ(page->findChild<QLabel*>("label_LightMode")->text(), "Wave");
    EXPECT_EQ(stored(0, 2).topB, 255) << "nothing was typed";
}

// A mode's tip names the mode in the language in use when the pointer comes, not in the one the
// page was built in.
TEST_F(LightsPage, ModeTipsFollowALanguageChosenLater) {
    page->show();
    class Spanish : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override {
            return QByteArray(context) == "QObject" && QByteArray(source) == "Wave" ? QStringLiteral("Onda")
                                                                                    : QString();
        }
        bool isEmpty() const override { return false; }
    } spanish;
    const auto tipOf = [&](QAbstractButton* mode) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(mode, &enter);
        QString text;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* tip = w->isVisible() ? w->findChild<DToolTipExplain*>() : nullptr)
                text = tip->findChild<QLabel*>()->text();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(mode, &leave);
        return text;
    };
    // The tips are put on the buttons once the page stands.
    QString shown;
    ASSERT_TRUE(stepUntil([&] { shown = tipOf(button("toolButton_Wave")); }, [&] { return shown == "Wave"; }))
        << "the tip said \"" << shown.toStdString() << "\"";
    QCoreApplication::installTranslator(&spanish);
    QCoreApplication::processEvents();
    EXPECT_EQ(tipOf(button("toolButton_Wave")), "Onda");
    QCoreApplication::removeTranslator(&spanish);
    QCoreApplication::processEvents();
    EXPECT_EQ(tipOf(button("toolButton_Wave")), "Wave");
}
