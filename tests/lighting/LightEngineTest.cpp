// The light engine with the real effects, against a recording report sink: what the preview shows,
// which reports the keyboard gets and when, and the tick clocks.
#include "DDataManager.h"
#include "FakeHidTransport.h"
#include "LightEngineReports.h"
#include "LightProfileFile.h"
#include "LightTickClock.h"
#include "MainHidInterFace.h"
#include "WaitUntil.h"
#include "keyboardButCustom.h"
#include "lightDealMain.h"
#include "sideLightButtonCustom.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QList>
#include <QTemporaryDir>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// What a test waits for comes within this, however busy the machine.
constexpr int kWaitMs = 20000;

struct Sent {
    bool light; // the light-frame queue, else the ordinary queue
    QByteArray bytes;
};

// Reports come on the clock's thread too (the picture off screen): kept under a lock. The lists are
// read directly only while no clock runs.
class RecordingSink : public LightReportSink {
public:
    int sendHidBuff(const unsigned char* report) override { return keep(false, report); }
    int sendLightHidBuff(const unsigned char* report) override { return keep(true, report); }
    void setLightQueueEnabled(bool on) override { queueSwitches.append(on); }

    QList<Sent> reports;
    QList<bool> queueSwitches;
    bool refuse = false;

    QList<QByteArray> withCommand(int command, bool light) const {
        std::lock_guard<std::mutex> lock(mutex);
        QList<QByteArray> out;
        for (const Sent& s : reports)
            if (s.light == light && static_cast<uint8_t>(s.bytes[1]) == command)
                out.append(s.bytes);
        return out;
    }

private:
    mutable std::mutex mutex;
    int keep(bool light, const unsigned char* report) {
        std::lock_guard<std::mutex> lock(mutex);
        reports.append({light, QByteArray(reinterpret_cast<const char*>(report), 64)});
        return refuse ? -1 : 0;
    }
};

int byte(const QByteArray& r, int i) {
    return static_cast<uint8_t>(r[i]);
}

hidStructInfoAll device(const char* model, int style) {
    hidStructInfoAll d{};
    std::strncpy(d.hidName, model, sizeof(d.hidName) - 1);
    d.hidUsbOrDongle = style;
    d.layoutKeyCount = 104;
    return d;
}

lightTypeInfo types(QList<int> modes, int speedMax = 4, int brightnessMax = 5) {
    lightTypeInfo t;
    t.lightTypeList = modes;
    t.SpeedMax = speedMax;
    t.BrightnessMax = brightnessMax;
    return t;
}

colorInfoData light(int hidType, int mode, int brightness = 6, int speed = 3, rgbStu top = {255, 0, 0}) {
    colorInfoData c{};
    c.hidType = hidType;
    c.ledType = mode;
    c.brightness = brightness;
    c.speed = speed;
    c.topR = top.r, c.topG = top.g, c.topB = top.b;
    return c;
}

// An engine set up for one keyboard, as the device page leaves it before starting the ticks.
struct Rig {
    explicit Rig(const char* model, int style, bool sideLight = true) {
        CDravikLight_Init();
        engine.setDeviceInfo(device(model, style));
        engine.setLightTypeInfo(types({0, 1, 2, 6, 14}), sideLight ? types({0, 1, 2, 3}) : types({}));
        engine.setReportSink(&sink);
    }
    RecordingSink sink;
    lightDealMain engine;
};

TEST(LightEngineReports, WiredStreamHasEightKeyPacketsAndTheModelsSidePackets) {
    struct Case {
        const char* model;
        QList<int> sideLengths;
    } cases[] = {{"TN93RGB", {54, 54, 39}},
                 {"T41RGB", {54, 45}},
                 {"PL215BTRGB", {54, 54, 45}},
                 {"VD85RGB", {54, 54, 42}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Rig rig(c.model, 0);
        rig.engine.setKeyboardColorInfoDataStu(light(0, 0, 6, 3, {10, 20, 30}));
        rig.engine.setLightSynchronize(true);
        rig.engine.stepKeyboard();
        rig.engine.sendAllColorStream();
        const QList<QByteArray> stream = rig.sink.withCommand(0x0E, true);
        ASSERT_EQ(stream.size(), 8 + c.sideLengths.size());
        for (int p = 0; p < 8; ++p) {
            EXPECT_EQ(byte(stream[p], 2), 0);
            EXPECT_EQ(byte(stream[p], 4), p);
            EXPECT_EQ(byte(stream[p], 5), p < 7 ? 54 : 18);
        }
        for (int p = 0; p < c.sideLengths.size(); ++p) {
            EXPECT_EQ(byte(stream[8 + p], 2), 1);
            EXPECT_EQ(byte(stream[8 + p], 4), p);
            EXPECT_EQ(byte(stream[8 + p], 5), c.sideLengths[p]);
        }
        // The stream carries the preview's colours: key 19 is the second key of packet 1.
        const QColor preview = rig.engine.frameColor(0, 19);
        EXPECT_EQ(preview, QColor(10, 20, 30, 180));
        EXPECT_EQ(byte(stream[1], 6 + 3), 10);
        EXPECT_EQ(byte(stream[1], 6 + 4), 20);
        EXPECT_EQ(byte(stream[1], 6 + 5), 30);
    }
}

TEST(LightEngineReports, SynchronisationSwitchOnOffAndNoStreamWhileOff) {
    Rig rig("T41RGB", 0);
    rig.engine.sendAllColorStream();
    EXPECT_TRUE(rig.sink.reports.isEmpty()) << "no stream before synchronisation is on";
    rig.engine.setLightSynchronize(true);
    rig.engine.setLightSynchronize(true);
    QList<QByteArray> switches = rig.sink.withCommand(0x16, false);
    ASSERT_EQ(switches.size(), 1);
    EXPECT_EQ(byte(switches[0], 0), 1);
    EXPECT_EQ(byte(switches[0], 5), 1);
    EXPECT_EQ(byte(switches[0], 6), 1);
    EXPECT_EQ(rig.sink.queueSwitches, (QList<bool>{true}));
    rig.engine.setLightSynchronize(false);
    rig.engine.setLightSynchronize(false);
    switches = rig.sink.withCommand(0x16, false);
    ASSERT_EQ(switches.size(), 2);
    EXPECT_EQ(byte(switches[1], 6), 0);
    EXPECT_EQ(rig.sink.queueSwitches, (QList<bool>{true, false}));
    rig.sink.reports.clear();
    rig.engine.sendAllColorStream();
    EXPECT_TRUE(rig.sink.withCommand(0x0E, true).isEmpty());
}

TEST(LightEngineReports, SwitchIsSentAgainEveryThreeSeconds) {
    Rig rig("Q28MVBTRGB", 1);
    QElapsedTimer clock;
    clock.start();
    rig.engine.setLightSynchronize(true);
    ASSERT_TRUE(waitUntil([&] { return rig.sink.withCommand(0x16, false).size() >= 2; }, kWaitMs));
    EXPECT_GE(clock.elapsed(), 2700); // Qt's coarse timers may fire up to 5 % early
    EXPECT_EQ(byte(rig.sink.withCommand(0x16, false).last(), 6), 1);
    // Meanwhile the send tick sends synchronisation frames, about one every 30 ms: counted, not
    // timed, as a busy machine runs the ticks late.
    EXPECT_TRUE(waitUntil([&] { return rig.sink.withCommand(0x28, false).size() > 20; }));
    rig.engine.setLightSynchronize(false);
}

TEST(LightEngineReports, ReceiverFrameCarriesAPressOnce) {
    Rig rig("Q28MVBTRGB", 1);
    rig.engine.setKeyboardColorInfoDataStu(light(0, 6));
    rig.engine.setSideColorInfoDataStu(light(1, 2));
    CDravikHid_keyClickedSendXY(3, 7);
    rig.engine.setInteractKeyPoint(3, 7);
    rig.engine.sendLightSyncFrame();
    rig.engine.sendLightSyncFrame();
    const QList<QByteArray> frames = rig.sink.withCommand(0x28, false);
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(byte(frames[0], 4), 6);
    EXPECT_EQ(byte(frames[0], 5), 3);
    EXPECT_EQ(byte(frames[0], 6), 7);
    EXPECT_EQ(byte(frames[0], 7), 255);
    EXPECT_EQ(byte(frames[0], 8), 0);
    EXPECT_EQ(byte(frames[0], 34), 2);
    for (int i = 5; i < 34; ++i)
        EXPECT_EQ(byte(frames[1], i), 0) << i;
    // A press outside the matrix, or on a wired keyboard, is not kept.
    rig.engine.setInteractKeyPoint(6, 0);
    EXPECT_EQ(rig.engine.interactKeyPoint(), QPoint(-1, -1));
    Rig wired("T41RGB", 0);
    wired.engine.setInteractKeyPoint(1, 1);
    EXPECT_EQ(wired.engine.interactKeyPoint(), QPoint(-1, -1));
}

TEST(LightEngineReports, ReceiverAutoRippleBytesOnlyWhenARippleStarts) {
    Rig rig("Q28MVBTRGB", 1);
    rig.engine.setKeyboardColorInfoDataStu(light(0, 14, 6, 3, {7, 8, 9}));
    QList<int> withRipple;
    for (int i = 0; i < 70; ++i) {
        rig.engine.stepKeyboard();
        rig.engine.sendLightSyncFrame();
        const QByteArray f = rig.sink.withCommand(0x28, false).last();
        if (byte(f, 7) == 7 && byte(f, 8) == 8 && byte(f, 9) == 9)
            withRipple.append(i);
        else
            EXPECT_EQ(byte(f, 5) | byte(f, 6) | byte(f, 7) | byte(f, 8) | byte(f, 9), 0) << i;
    }
    EXPECT_EQ(withRipple, (QList<int>{0, 60}));
}

// The modes whose synchronisation frames carry bytes of their own carry them when the keyboard's
// report of its setting (or a parameter change) brings the mode, as when the mode is chosen.
TEST(LightEngineReports, ReceiverFramesCarryTheBytesOfAModeAChangedRecordBrings) {
    struct Case {
        const char* what;
        colorInfoData from;
        colorInfoData to;
        bool typing; // keys pressed while it runs
        std::function<bool(const QByteArray&)> carries;
    };
    const Case cases[] = {
        {"Auto Ripple after Reactive", light(0, 6), light(0, 14, 6, 3, {7, 8, 9}), false,
         [](const QByteArray& f) { return byte(f, 7) == 7 && byte(f, 8) == 8 && byte(f, 9) == 9; }},
        // The largest level of the bar typing fills, a row's level of 1 or more, and its value.
        {"Speed Respond after Static", light(0, 0), light(0, 12), true,
         [](const QByteArray& f) { return byte(f, 5) >= 1 && byte(f, 6) > 0; }},
        {"Static after Reactive", light(0, 6), light(0, 0, 6, 3, {0, 0, 255}), false,
         [](const QByteArray& f) { return byte(f, 5) == 0 && byte(f, 6) == 0 && byte(f, 7) == 255; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig("Q28MVBTRGB", 1);
        rig.engine.setKeyboardColorInfoDataStu(c.from);
        for (int i = 0; i < 10; ++i)
            rig.engine.stepKeyboard();
        rig.engine.setKeyboardColorInfoDataStuHaveChanged(c.to);
        int carrying = 0;
        for (int i = 0; i < 70; ++i) {
            if (c.typing && i % 4 == 0)
                CDravikHid_keyClickedSendXY(3, i % 22);
            rig.engine.stepKeyboard();
            rig.engine.sendLightSyncFrame();
            const QByteArray f = rig.sink.withCommand(0x28, false).last();
            ASSERT_EQ(byte(f, 4), c.to.ledType);
            carrying += c.carries(f) ? 1 : 0;
        }
        EXPECT_GT(carrying, 0);
    }
}

TEST(LightEngineReports, ReceiverWithoutSideLightLeavesTheSideBytesZero) {
    Rig rig("Q28MVBTRGB", 1, false);
    rig.engine.setKeyboardColorInfoDataStu(light(0, 0, 6, 3, {1, 2, 3}));
    rig.engine.setSideColorInfoDataStu(light(1, 3));
    rig.engine.stepKeyboard();
    rig.engine.stepSide();
    rig.engine.sendLightSyncFrame();
    const QByteArray f = rig.sink.withCommand(0x28, false).last();
    EXPECT_EQ(byte(f, 5), 1);
    EXPECT_EQ(byte(f, 7), 3);
    for (int i = 34; i < 64; ++i)
        EXPECT_EQ(byte(f, i), 0) << i;
}

TEST(LightEngineReports, SyncFrameBytesFromTheState) {
    LightEngineReports::SyncFrameState s;
    s.nowMs = 70000; // wraps at 65,536: 4,464 = 0x1170
    s.keyboardMode = 12;
    s.speedRespondLevels = {{1, 200}, {3, 90}, {2, 50}};
    s.hasSideLight = true;
    s.sideMode = 3;
    s.collision = {20, 5, 1, 2, 3};
    QByteArray f = LightEngineReports::syncFrame(s);
    EXPECT_EQ(byte(f, 2), 0x11);
    EXPECT_EQ(byte(f, 3), 0x70);
    EXPECT_EQ(byte(f, 4), 12);
    EXPECT_EQ(byte(f, 5), 3);
    EXPECT_EQ(byte(f, 6), 90);
    EXPECT_EQ(f.mid(34, 6), QByteArray("\x03\x14\x05\x01\x02\x03", 6));
    // Music before the first analysis: all zero; a small keyboard whose first bands have no
    // columns still reports the bands that do.
    s = {};
    s.keyboardMode = 100;
    f = LightEngineReports::syncFrame(s);
    EXPECT_EQ(byte(f, 4), 0x64);
    for (int i = 5; i < 27; ++i)
        EXPECT_EQ(byte(f, i), 0);
    s.bandColumns = {0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    s.columnLevels = {1, 2, 3, 4, 5, 6, 7};
    s.columnValues = {11, 12, 13, 14, 15, 16, 17};
    f = LightEngineReports::syncFrame(s);
    EXPECT_EQ(byte(f, 5), 0);
    EXPECT_EQ(byte(f, 6), 0);
    EXPECT_EQ(byte(f, 7), 1);
    EXPECT_EQ(byte(f, 13), 7);
    EXPECT_EQ(byte(f, 16 + 2), 11);
    EXPECT_EQ(byte(f, 16 + 8), 17);
    EXPECT_EQ(byte(f, 16 + 9), 0);
}

// Every byte of the colour stream and of the custom colours: the header, each LED's colour in
// order (an unset colour or one beyond the list as black) and nothing after the colours.
TEST(LightEngineReports, ColourPacketsCarryEachColourInOrderAndNothingElse) {
    QVector<QColor> keys;
    for (int i = 0; i < 132; ++i)
        keys.append(QColor(i, 255 - i, (i * 7) % 256));
    keys[5] = QColor(); // no frame yet for this key
    keys[40] = QColor::fromHsv(120, 255, 200);
    const QVector<QColor> fewKeys = keys.mid(0, 100);
    QVector<QColor> side;
    for (int i = 0; i < 40; ++i)
        side.append(QColor(200 - i, i, 3 * i));
    struct Case {
        const char* name;
        bool custom;
        const QVector<QColor>* keys;
        int sideLeds;
    } cases[] = {
        {"stream, no side light", false, &keys, 0},
        {"stream, side list as long", false, &keys, 40},
        {"stream, side list shorter", false, &keys, 54},
        {"stream, few keys, one side packet", false, &fewKeys, 7},
        {"custom colours", true, &keys, 0},
        {"custom colours, few keys", true, &fewKeys, 0},
    };
    const auto expected = [](const QVector<QColor>& colours, int count) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i) {
            const QColor c =
                i < colours.size() && colours[i].isValid() ? colours[i].toRgb() : QColor(0, 0, 0);
            bytes.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
        }
        return bytes;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QByteArray> packets = c.custom
                                              ? LightEngineReports::customLedPackets(*c.keys)
                                              : LightEngineReports::colorStream(*c.keys, side, c.sideLeds);
        const int sidePackets = (c.sideLeds + 17) / 18;
        ASSERT_EQ(packets.size(), 8 + sidePackets);
        QByteArray keyBytes, sideBytes;
        for (int p = 0; p < packets.size(); ++p) {
            const QByteArray& r = packets[p];
            ASSERT_EQ(r.size(), 64);
            const bool sidePacket = p >= 8;
            const int index = sidePacket ? p - 8 : p;
            const int leds = qMin(18, (sidePacket ? c.sideLeds : 132) - index * 18);
            EXPECT_EQ(byte(r, 0), 1);
            EXPECT_EQ(byte(r, 1), c.custom ? 0x08 : 0x0E);
            EXPECT_EQ(byte(r, 2), c.custom ? 2 : sidePacket ? 1 : 0);
            EXPECT_EQ(byte(r, 3), 0);
            EXPECT_EQ(byte(r, 4), index);
            EXPECT_EQ(byte(r, 5), leds * 3);
            (sidePacket ? sideBytes : keyBytes).append(r.mid(6, leds * 3));
            EXPECT_EQ(r.mid(6 + leds * 3), QByteArray(64 - 6 - leds * 3, '\0')) << "packet " << p;
        }
        EXPECT_EQ(keyBytes, expected(*c.keys, 132));
        EXPECT_EQ(sideBytes, expected(side, c.sideLeds));
    }
}

TEST(LightEngineReports, CustomColoursGoToSlotTwoOnlyBehindAReceiver) {
    keyboardButCustom buttons[2];
    buttons[0].setCustomLightColor(QColor(1, 2, 3));
    buttons[1].setCustomLightColor(QColor(4, 5, 6));
    struct Case {
        int style;
        int cause;
        int slot;
        bool sent;
    } cases[] = {{1, 0, 0, true}, {1, 1, -1, true}, {1, 1, 0, false}, {1, 1, 1, false}, {0, 0, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style * 100 + c.cause * 10 + c.slot);
        Rig rig("Q28MVBTRGB", c.style);
        rig.engine.setKeyButton(0, 0, &buttons[0]);
        rig.engine.setKeyButton(5, 21, &buttons[1]);
        rig.engine.updateCustomLightColors(c.cause, c.slot);
        const QList<QByteArray> packets = rig.sink.withCommand(0x08, false);
        if (!c.sent) {
            EXPECT_TRUE(packets.isEmpty());
            continue;
        }
        ASSERT_EQ(packets.size(), 8);
        for (int p = 0; p < 8; ++p) {
            EXPECT_EQ(byte(packets[p], 2), 2);
            EXPECT_EQ(byte(packets[p], 4), p);
            EXPECT_EQ(byte(packets[p], 5), p < 7 ? 54 : 18);
        }
        EXPECT_EQ(packets[0].mid(6, 3), QByteArray("\x01\x02\x03", 3));
        EXPECT_EQ(packets[7].mid(6 + 15, 3), QByteArray("\x04\x05\x06", 3));
    }
}

TEST(LightEngineReports, RefusedReportsAndOtherStylesSendNothingFurther) {
    Rig rig("T41RGB", 0);
    rig.sink.refuse = true;
    rig.engine.setLightSynchronize(true);
    rig.engine.stepKeyboard();
    rig.engine.sendAllColorStream(); // every packet offered, every one refused, no fault
    EXPECT_EQ(rig.sink.withCommand(0x0E, true).size(), 10);
    Rig odd("T41RGB", 2);
    odd.engine.setLightSynchronize(true);
    EXPECT_EQ(odd.sink.withCommand(0x16, false).size(), 1);
    odd.engine.onDviceUpdateAllKeyColorSendKeyboardHid();
    EXPECT_EQ(odd.sink.reports.size(), 1);
    odd.engine.setLightSynchronize(false);
    // Without any worker nothing is sent and nothing breaks.
    lightDealMain bare;
    bare.setLightSynchronize(true);
    bare.sendLightSyncFrame();
    bare.sendAllColorStream();
    bare.setLightSynchronize(false);
}

// ---------------------------------------------------------------------------------------------
// Preview and clocks
// ---------------------------------------------------------------------------------------------

TEST(LightEngine, PreviewFollowsModeBrightnessAndCustomColours) {
    Rig rig("T41RGB", 0);
    rig.engine.setKeyboardColorInfoDataStu(light(0, 0, 6, 3, {200, 100, 0}));
    rig.engine.stepKeyboard();
    EXPECT_EQ(rig.engine.frameColor(2, 2), QColor(200, 100, 0, 180));
    rig.engine.setKeyboardColorInfoDataStuHaveChanged(light(0, 0, 5, 3, {200, 100, 0}));
    rig.engine.stepKeyboard();
    QColor darker = QColor(200, 100, 0, 180).darker(132);
    darker.setAlpha(180);
    EXPECT_EQ(rig.engine.frameColor(2, 2), darker);
    // DPI: the preview keeps its colours.
    rig.engine.setKeyboardColorInfoDataStu(light(0, 13));
    rig.engine.stepKeyboard();
    EXPECT_EQ(rig.engine.frameColor(2, 2), darker);
    // Custom: the stored colours, see-through where black.
    keyboardButCustom key;
    key.setCustomLightColor(QColor(0, 0, 250));
    rig.engine.setKeyButton(1, 1, &key);
    rig.engine.setKeyboardColorInfoDataStu(light(0, 10));
    rig.engine.updateCustomLightColors(0, 0);
    rig.engine.stepKeyboard();
    EXPECT_EQ(rig.engine.frameColor(1, 1), QColor(0, 0, 250, 180));
    EXPECT_EQ(rig.engine.frameColor(1, 2).alpha(), 0);
}

// What the keyboard is sent and what the picture shows are one set of colours: for every keyboard
// and side mode, with full colour on and off, the colour stream carries each key's and side light's
// colour as the picture shows it, a mode the synchronisation frame gives one colour (Static, Breath,
// Neon) shows that colour on every key, and Static is the chosen top colour everywhere, as the
// keyboard's own Static is told single colour.
TEST(LightEngine, StreamSyncFrameAndPictureShowTheSameColoursInEveryMode) {
    constexpr int kSideLeds = 33; // T41RGB
    const QList<int> keyboardModes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const QList<int> sideModes{0, 1, 2, 3, 4, 5};
    const rgbStu top{200, 100, 40};
    for (int full : {0, 1}) {
        for (int i = 0; i < keyboardModes.size(); ++i) {
            const int mode = keyboardModes[i];
            const int sideMode = sideModes[i % sideModes.size()];
            SCOPED_TRACE(testing::Message() << "keyboard mode " << mode << ", side mode " << sideMode
                                            << ", full colour " << full);
            Rig rig("T41RGB", 0);
            rig.engine.setLightTypeInfo(types(keyboardModes), types(sideModes));
            QWidget window; // the picture on screen: off screen the preview tick hands out nothing
            std::vector<std::unique_ptr<keyboardButCustom>> keys;
            for (int row = 0; row < lightDealMain::kRows; ++row) {
                for (int column = 0; column < lightDealMain::kColumns; ++column) {
                    keys.push_back(std::make_unique<keyboardButCustom>(&window));
                    keys.back()->setLightView(true);
                    keys.back()->setRepaintOnColorChange(false);
                    keys.back()->setCustomLightColor(QColor(column * 10, row * 40, 90));
                    rig.engine.setKeyButton(row, column, keys.back().get());
                }
            }
            std::vector<std::unique_ptr<sideLightButtonCustom>> sides;
            QList<sideLightButtonCustom*> sideList;
            for (int led = 0; led < kSideLeds; ++led) {
                sides.push_back(std::make_unique<sideLightButtonCustom>(&window));
                sides.back()->setSegmentInfo(led, 1);
                sideList.append(sides.back().get());
            }
            rig.engine.setSideLightButtons(sideList);
            rig.engine.loadProfileLightConfig();                // no profile: only the side strip is built
            colorInfoData keyboard = light(0, mode, 5, 3, top); // one step below the top: darkened by 132
            keyboard.bottomB = 90;
            keyboard.fullColor = full;
            colorInfoData side = light(1, sideMode, 5, 3, top);
            side.fullColor = full;
            rig.engine.setKeyboardColorInfoDataStu(keyboard);
            rig.engine.setSideColorInfoDataStu(side);
            if (mode == 10)
                rig.engine.updateCustomLightColors(0, 0);
            rig.engine.setUpdateUiEnabled(true);
            rig.engine.setLightThreadsRunning(true);
            rig.engine.setLightSynchronize(true);
            for (int step = 0; step < 12; ++step) {
                if (step == 2)
                    CDravikHid_keyClickedSendXY(2, 5);
                rig.engine.stepKeyboard();
                rig.engine.stepSide();
            }
            // One preview tick and one send tick of the same frame, as the clocks run them.
            window.show();
            rig.engine.onDviceUpdateAllKeyColorUI();
            rig.engine.onDviceUpdateAllSideLightColorUI();
            rig.sink.reports.clear();
            rig.engine.sendAllColorStream();
            rig.engine.sendLightSyncFrame();
            rig.engine.setLightSynchronize(false);
            rig.engine.setLightThreadsRunning(false);

            QByteArray streamed;
            const QList<QByteArray> stream = rig.sink.withCommand(0x0E, true);
            ASSERT_EQ(stream.size(), 8 + 2);
            for (const QByteArray& packet : stream)
                streamed.append(packet.mid(6, byte(packet, 5)));
            ASSERT_EQ(streamed.size(), (132 + kSideLeds) * 3);
            const auto streamedColour = [&](int led) {
                return QColor(byte(streamed, led * 3), byte(streamed, led * 3 + 1),
                              byte(streamed, led * 3 + 2));
            };
            const auto rgbOf = [](const QColor& c) { return QColor(c.red(), c.green(), c.blue()); };
            const QList<QByteArray> frames = rig.sink.withCommand(0x28, false);
            ASSERT_EQ(frames.size(), 1);
            const QColor syncKey(byte(frames[0], 5), byte(frames[0], 6), byte(frames[0], 7));
            const QColor syncSide(byte(frames[0], 35), byte(frames[0], 36), byte(frames[0], 37));
            const QColor darkTop = rgbOf(QColor(top.r, top.g, top.b).darker(132));

            for (int key = 0; key < 132; ++key) {
                const QColor shown = rgbOf(keys[size_t(key)]->getLightColor());
                ASSERT_EQ(streamedColour(key), shown) << "key " << key;
                if (mode == 0 || mode == 1 || mode == 3) {
                    ASSERT_EQ(shown, syncKey) << "key " << key << ": a receiver keyboard shows every key so";
                }
                if (mode == 0) {
                    ASSERT_EQ(shown, darkTop) << "key " << key << ": Static is the top colour";
                }
            }
            for (int led = 0; led < kSideLeds; ++led) {
                const QColor shown = rgbOf(sides[size_t(led)]->getLightColor());
                ASSERT_EQ(streamedColour(132 + led), shown) << "side light " << led;
                if (sideMode == 0 || sideMode == 1 || sideMode == 4 || sideMode == 5) {
                    ASSERT_EQ(shown, syncSide) << "side light " << led;
                }
                if (sideMode == 0) {
                    ASSERT_EQ(shown, darkTop) << "side light " << led << ": Static is the top colour";
                }
            }
        }
    }
}

// Whichever call brings a record (a mode chosen, a parameter changed, the keyboard's own report of
// its setting), a record of another mode than the one running starts that mode from its first step,
// as choosing it does; a record of the running mode changes it in place and keeps its phase.
TEST(LightEngine, ARecordOfAnotherModeStartsThatModeWhicheverCallBringsIt) {
    const auto full = [](colorInfoData c) {
        c.fullColor = 1;
        return c;
    };
    struct Case {
        const char* what;
        colorInfoData from;
        colorInfoData to;
        bool restarts;
    };
    const Case cases[] = {
        {"keyboard Wave in full colour, then Static green", full(light(0, 2)),
         full(light(0, 0, 6, 3, {0, 200, 0})), true},
        {"keyboard Reactive, then Static blue", light(0, 6), light(0, 0, 6, 3, {0, 0, 255}), true},
        {"keyboard Static, then Auto Ripple", light(0, 0), full(light(0, 14)), true},
        {"keyboard Wave, then Wave in other colours", light(0, 2), light(0, 2, 4, 3, {0, 90, 200}), false},
        {"side Static, then Wave in full colour", light(1, 0), full(light(1, 2)), true},
        {"side Wave, then Collision", light(1, 2), light(1, 3, 6, 3, {0, 0, 255}), true},
        {"side Wave, then Wave brighter", light(1, 2, 3), light(1, 2, 6), false},
    };
    constexpr int kBefore = 70; // past an auto ripple's start, into a wave's travel
    constexpr int kAfter = 65;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The preview after kAfter steps of `to`, reached through a change from `from` or chosen fresh.
        const auto preview = [&](bool changed) {
            Rig rig("T41RGB", 0);
            sideLightButtonCustom leds[5];
            rig.engine.setSideLightButtons({&leds[0], &leds[1], &leds[2], &leds[3], &leds[4]});
            rig.engine.loadProfileLightConfig(); // no profile: only the side strip is built
            const bool side = c.to.hidType == 1;
            const auto step = [&] { side ? rig.engine.stepSide() : rig.engine.stepKeyboard(); };
            if (changed) {
                side ? rig.engine.setSideColorInfoDataStu(c.from)
                     : rig.engine.setKeyboardColorInfoDataStu(c.from);
                for (int i = 0; i < kBefore; ++i)
                    step();
                side ? rig.engine.setSideColorInfoDataStuHaveChanged(c.to)
                     : rig.engine.setKeyboardColorInfoDataStuHaveChanged(c.to);
            } else {
                side ? rig.engine.setSideColorInfoDataStu(c.to)
                     : rig.engine.setKeyboardColorInfoDataStu(c.to);
            }
            QList<QColor> shown;
            for (int i = 0; i < kAfter; ++i) {
                step();
                for (int key = 0; key < 132 && !side; ++key)
                    shown.append(rig.engine.frameColor(key / 22, key % 22));
                for (int led = 0; led < 5 && side; ++led)
                    shown.append(rig.engine.sidePreviewColor(led));
            }
            return shown;
        };
        const QList<QColor> changed = preview(true);
        const QList<QColor> chosen = preview(false);
        EXPECT_EQ(changed == chosen, c.restarts);
    }
}

// Custom shows the keys' own custom colours from the step it starts, whichever call starts it, and
// the keys keep them: the cells of the effect that ran before are no key's colour.
// Custom shows the keys' own custom colours from the step it starts, whichever call starts it, and
// the keys keep them: the cells of the effect that ran before are no key's colour.
TEST(LightEngine, CustomStartedByAnyCallShowsTheKeysOwnColours) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray profile = dir.filePath("appProfile_Default.xml").toLocal8Bit();
    ASSERT_TRUE(lighttest::createProfileFile(profile, {1}));
    ASSERT_EQ(CDravikXML_AddProFileLightInfoItem(profile.constData(), "1", light(0, 10)), 0);
    ASSERT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(profile.constData(), "1", 0, 10), 0);
    struct Case {
        const char* what;
        std::function<void(lightDealMain&)> start;
    };
    const Case cases[] = {
        {"a mode chosen", [](lightDealMain& e) { e.setKeyboardColorInfoDataStu(light(0, 10)); }},
        {"a changed record",
         [](lightDealMain& e) { e.setKeyboardColorInfoDataStuHaveChanged(light(0, 10)); }},
        {"the profile's light loaded",
         [&](lightDealMain& e) {
             DDataManager::getInstance()->setProfileXmlPath(profile.constData());
             DDataManager::getInstance()->setProfileIndex(1);
             e.loadProfileLightConfig();
             DDataManager::getInstance()->setProfileXmlPath("");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig("T41RGB", 0);
        keyboardButCustom key;
        key.setCustomLightColor(QColor(0, 0, 250));
        rig.engine.setKeyButton(1, 1, &key);
        colorInfoData wave = light(0, 2);
        wave.fullColor = 1;
        rig.engine.setKeyboardColorInfoDataStu(wave);
        for (int i = 0; i < 20; ++i)
            rig.engine.stepKeyboard();
        c.start(rig.engine);
        ASSERT_EQ(rig.engine.keyboardColorInfo().ledType, 10);
        rig.engine.stepKeyboard();
        EXPECT_EQ(rig.engine.frameColor(1, 1), QColor(0, 0, 250, 180));
        EXPECT_EQ(rig.engine.frameColor(2, 2).alpha(), 0) << "a key without a colour stays dark";
        EXPECT_EQ(key.getCustomLightColor(), QColor(0, 0, 250));
    }
}

// The profile's light read again (another profile, layer or keyboard) starts its modes afresh: a
// press or levels of the effect that ran before are not sent as the new one's.
TEST(LightEngine, AProfilesLightReadAgainStartsWithNothingOfTheLastEffect) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray profile = dir.filePath("appProfile_Default.xml").toLocal8Bit();
    ASSERT_TRUE(lighttest::createProfileFile(profile, {1}));
    struct Case {
        const char* what;
        colorInfoData from;
        colorInfoData stored;
        std::function<void(lightDealMain&)> leave; // what the running effect leaves behind
        int from5;                                 // the first byte of a frame that carries it
    };
    const Case cases[] = {
        {"a press of Reactive, then Ripple", light(0, 6), light(0, 8),
         [](lightDealMain& e) {
             CDravikHid_keyClickedSendXY(3, 7);
             e.setInteractKeyPoint(3, 7);
         },
         3},
        {"levels of Speed Respond, then Speed Respond", light(0, 12), light(0, 12, 4),
         [](lightDealMain& e) {
             for (int i = 0; i < 8; ++i) {
                 CDravikHid_keyClickedSendXY(3, i);
                 e.stepKeyboard();
             }
         },
         -1},
    };
    DDataManager::getInstance()->setProfileXmlPath(profile.constData());
    DDataManager::getInstance()->setProfileIndex(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(CDravikXML_DeleteProFileSelectedNode(profile.constData(), "1"), 0);
        ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(profile.constData(), "1", "Profile1", 0), 0);
        ASSERT_EQ(CDravikXML_AddProFileLightInfoItem(profile.constData(), "1", c.stored), 0);
        Rig rig("Q28MVBTRGB", 1);
        rig.engine.setKeyboardColorInfoDataStu(c.from);
        c.leave(rig.engine);
        rig.engine.sendLightSyncFrame();
        const QByteArray before = rig.sink.withCommand(0x28, false).last();
        ASSERT_TRUE(c.from5 < 0 ? byte(before, 5) > 0 : byte(before, 5) == c.from5)
            << "the last effect's bytes";
        c.leave(rig.engine);
        rig.engine.loadProfileLightConfig();
        rig.engine.sendLightSyncFrame();
        const QByteArray after = rig.sink.withCommand(0x28, false).last();
        EXPECT_EQ(byte(after, 4), c.stored.ledType);
        for (int i = 5; i < 34; ++i)
            EXPECT_EQ(byte(after, i), 0) << i;
    }
    DDataManager::getInstance()->setProfileXmlPath("");
}

TEST(LightEngine, AKeyboardWithoutSideLightGetsNoSideColoursOfTheLastOne) {
    Rig rig("T41RGB", 0);
    sideLightButtonCustom a, b;
    rig.engine.setSideLightButtons({&a, &b});
    rig.engine.loadProfileLightConfig(); // no profile stored: the settings stay, the strip is built
    rig.engine.setSideColorInfoDataStu(light(1, 0, 6, 3, {0, 200, 0}));
    rig.engine.stepSide();
    EXPECT_EQ(rig.engine.sidePreviewColor(1).green(), 200);
    // The next keyboard has no side light.
    rig.engine.setDeviceInfo(device("Q28MVBTRGB", 0));
    rig.engine.setLightTypeInfo(types({0, 2}), types({}));
    rig.engine.loadProfileLightConfig();
    rig.engine.setLightSynchronize(true);
    for (int i = 0; i < 3; ++i)
        rig.engine.stepSide();
    rig.engine.sendAllColorStream();
    const QList<QByteArray> stream = rig.sink.withCommand(0x0E, true);
    ASSERT_EQ(stream.size(), 8 + 3);
    for (int p = 8; p < stream.size(); ++p)
        EXPECT_EQ(stream[p].mid(6, byte(stream[p], 5)), QByteArray(byte(stream[p], 5), '\0')) << p;
}

TEST(LightEngine, TheSideClockSleepsForAKeyboardWithoutSideLight) {
    Rig rig("Q28MVBTRGB", 0, false);
    rig.engine.setLightThreadsRunning(true);
    EXPECT_TRUE(rig.engine.isSideLightThreadRunning());
    EXPECT_FALSE(rig.engine.isSideClockTicking()) << "no side effect to step, no wake-ups for it";
    // Side-light modes arrive while the engine runs: the clock starts.
    rig.engine.setLightTypeInfo(types({0, 2}), types({0, 1}));
    EXPECT_TRUE(rig.engine.isSideClockTicking());
    rig.engine.setLightTypeInfo(types({0, 2}), types({}));
    EXPECT_FALSE(rig.engine.isSideClockTicking());
    rig.engine.setLightTypeInfo(types({0, 2}), types({0, 1}));
    rig.engine.setLightThreadsRunning(false);
    EXPECT_FALSE(rig.engine.isSideClockTicking());
}

TEST(LightEngine, SpeedPicksTheTickPeriodWithinTheTable) {
    Rig rig("T41RGB", 0);
    struct Case {
        int speedMax;
        int speed;
        int period;
    } cases[] = {{4, 1, 28}, {4, 5, 8}, {4, 0, 28}, {4, 99, 8}, {9, 6, 17}, {9, -3, 28}};
    for (const Case& c : cases) {
        rig.engine.setLightTypeInfo(types({0}, c.speedMax), types({0}, c.speedMax));
        rig.engine.setKeyboardColorInfoDataStu(light(0, 2, 6, c.speed));
        rig.engine.setSideColorInfoDataStu(light(1, 2, 6, c.speed));
        EXPECT_EQ(rig.engine.keyboardTickPeriod(), c.period) << c.speedMax << " " << c.speed;
        EXPECT_EQ(rig.engine.sideTickPeriod(), c.period) << c.speedMax << " " << c.speed;
    }
}

// Takes every hand-over of a clock on this thread, as the engine does, and keeps what each carried.
class HandOverLog : public QObject {
public:
    explicit HandOverLog(LightTickClock& clock, bool taking = true) : clock(clock) {
        if (taking)
            connect(
                &clock, &LightTickClock::ticksDue, this, [this] { dues.append(this->clock.take()); },
                Qt::QueuedConnection);
    }
    int total(LightTickClock::Tick tick) const {
        int n = 0;
        for (const LightTickClock::Due& d : dues)
            n += d.count[tick];
        return n;
    }
    LightTickClock& clock;
    QList<LightTickClock::Due> dues;
};

TEST(LightTickClock, TicksAtOnceAndGoesOnAfterAStopFollowedByAStart) {
    LightTickClock clock;
    HandOverLog log(clock);
    clock.setRunning(LightTickClock::Send, true);
    ASSERT_TRUE(waitUntil([&] { return log.total(LightTickClock::Send) > 0; }, kWaitMs, 1));
    clock.setRunning(LightTickClock::Send, false);
    clock.setRunning(LightTickClock::Send, true); // a keyboard switch: this start may not be lost
    const int before = log.total(LightTickClock::Send);
    EXPECT_TRUE(waitUntil([&] { return log.total(LightTickClock::Send) > before + 5; }, kWaitMs, 5));
    clock.setRunning(LightTickClock::Send, false);
    QTest::qWait(100);
    const int stopped = log.total(LightTickClock::Send);
    QTest::qWait(100);
    EXPECT_EQ(log.total(LightTickClock::Send), stopped);
}

TEST(LightTickClock, AHandOverNotTakenGathersWhatComesDueAndPeriodsStayInRange) {
    LightTickClock clock;
    HandOverLog log(clock, false);
    clock.setPeriod(LightTickClock::KeyboardEffect, 8);
    for (LightTickClock::Tick t :
         {LightTickClock::KeyboardEffect, LightTickClock::Preview, LightTickClock::Send})
        clock.setRunning(t, true);
    // Several preview periods pass without a take: one hand-over, and the effect's steps held to
    // what one preview period holds.
    EXPECT_TRUE(waitUntil([&] { return clock.wakeUps() >= 8; }, kWaitMs, 5));
    EXPECT_EQ(clock.handOvers(), 1u);
    const LightTickClock::Due due = clock.take();
    EXPECT_EQ(due.count[LightTickClock::Preview], 1);
    EXPECT_EQ(due.count[LightTickClock::Send], 1);
    EXPECT_GE(due.count[LightTickClock::KeyboardEffect], 1);
    EXPECT_LE(due.count[LightTickClock::KeyboardEffect], 5);
    EXPECT_EQ(due.count[LightTickClock::SideEffect], 0) << "a tick never started";
    EXPECT_TRUE(waitUntil([&] { return clock.handOvers() == 2u; }, kWaitMs, 5))
        << "taken, the next is posted";
    // A tick switched off is not handed over, also from a hand-over already posted.
    clock.setRunning(LightTickClock::Send, false);
    EXPECT_EQ(clock.take().count[LightTickClock::Send], 0);
    clock.setPeriod(LightTickClock::KeyboardEffect, 3);
    EXPECT_EQ(clock.period(LightTickClock::KeyboardEffect), 8);
    clock.setPeriod(LightTickClock::SideEffect, 100);
    EXPECT_EQ(clock.period(LightTickClock::SideEffect), 28);
    clock.setPeriod(LightTickClock::Send, 10);
    EXPECT_EQ(clock.period(LightTickClock::Send), 30);
}

// The clock wakes only at the moments a tick must reach the engine: with the preview running, every
// 30 ms, however fast the effects step, and the send tick comes with the preview's.
TEST(LightTickClock, EffectStepsRideOnThePreviewAndSendKeepsItsPhase) {
    LightTickClock clock;
    HandOverLog log(clock);
    clock.setPeriod(LightTickClock::KeyboardEffect, 8);
    clock.setPeriod(LightTickClock::SideEffect, 9);
    QElapsedTimer elapsed;
    elapsed.start();
    for (LightTickClock::Tick t : {LightTickClock::KeyboardEffect, LightTickClock::SideEffect,
                                   LightTickClock::Preview, LightTickClock::Send})
        clock.setRunning(t, true);
    ASSERT_TRUE(waitUntil([&] { return log.dues.size() >= 20; }, kWaitMs, 5));
    const quint64 wakeUps = clock.wakeUps();
    // However late a loaded machine wakes it, the clock never wakes more often than there are
    // preview periods (and the four switches); a clock per tick wakes about four times as often.
    EXPECT_LE(double(wakeUps), double(elapsed.elapsed()) / 30.0 + 6.0);
    int both = 0;
    for (const LightTickClock::Due& d : log.dues) {
        both += d.count[LightTickClock::Preview] > 0 && d.count[LightTickClock::Send] > 0;
        EXPECT_GT(d.count[LightTickClock::Preview], 0) << "every hand-over is a frame moment";
    }
    EXPECT_GE(both, log.dues.size() - 2) << "the send tick shares the preview's wake-ups";
    EXPECT_GT(log.total(LightTickClock::KeyboardEffect), log.dues.size()) << "several steps a frame";
    EXPECT_GT(log.total(LightTickClock::SideEffect), log.dues.size());
    // Without the preview an effect tick wakes on its own.
    clock.setRunning(LightTickClock::Preview, false);
    clock.setRunning(LightTickClock::Send, false);
    clock.setRunning(LightTickClock::SideEffect, false);
    log.dues.clear();
    // The first hand-over may still carry steps of before the stop. A hand-over may also find
    // nothing left: on a loaded machine two wake-ups can come before the GUI thread takes, and the
    // first take has both. So steps are counted, not hand-overs.
    const auto effectStepsAlone = [&] {
        int n = 0;
        for (const LightTickClock::Due& d : log.dues.mid(1))
            n += d.count[LightTickClock::KeyboardEffect];
        return n;
    };
    ASSERT_TRUE(waitUntil([&] { return effectStepsAlone() >= 5; }, kWaitMs, 2));
    for (const LightTickClock::Due& d : log.dues.mid(1))
        EXPECT_EQ(d.count[LightTickClock::Preview] + d.count[LightTickClock::Send] +
                      d.count[LightTickClock::SideEffect],
                  0);
}

TEST(LightEngine, RunningTicksPaintTheKeyButtonsAndStopCleanly) {
    Rig rig("T41RGB", 0);
    keyboardButCustom key;
    key.setLightView(true);
    key.setRepaintOnColorChange(false);
    key.show();
    rig.engine.setKeyButton(0, 0, &key);
    rig.engine.setKeyboardColorInfoDataStu(light(0, 0, 6, 3, {0, 90, 0}));
    rig.engine.setUpdateUiEnabled(true);
    rig.engine.setLightThreadsRunning(true);
    rig.engine.setLightSynchronize(true);
    EXPECT_TRUE(rig.engine.isKbLightThreadRunning());
    EXPECT_TRUE(waitUntil([&] { return key.getLightColor() == QColor(0, 90, 0, 180); }, kWaitMs));
    EXPECT_TRUE(waitUntil([&] { return rig.sink.withCommand(0x0E, true).size() >= 20; }, kWaitMs));
    rig.engine.setLightSynchronize(false);
    rig.engine.setUpdateUiEnabled(false);
    rig.engine.setLightThreadsRunning(false);
    rig.engine.setLightThreadsRunning(true);
    rig.engine.setLightThreadsRunning(false);
    EXPECT_FALSE(rig.engine.isKbLightThreadRunning());
    QTest::qWait(100);
    const int streamed = rig.sink.withCommand(0x0E, true).size();
    QTest::qWait(120);
    EXPECT_EQ(rig.sink.withCommand(0x0E, true).size(), streamed);
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

// A window in the tray or minimised: the stream flows on, but no key is handed a colour and none is
// painted; shown again, the keys wear the frame of that moment before anything else runs.
TEST(LightEngine, AnOffScreenPreviewPaintsNothingAndShowsTheCurrentFrameOnceShown) {
    enum Away { Hidden, Minimised };
    for (Away away : {Hidden, Minimised}) {
        SCOPED_TRACE(away == Hidden ? "hidden" : "minimised");
        Rig rig("T41RGB", 0);
        QWidget window;
        window.resize(200, 100);
        keyboardButCustom key(&window);
        sideLightButtonCustom side(&window);
        key.setGeometry(10, 10, 40, 40);
        key.setLightView(true);
        key.setRepaintOnColorChange(true);
        side.setSegmentSize(40, 8);
        side.move(60, 10);
        PaintCounter keyPaints, sidePaints;
        key.installEventFilter(&keyPaints);
        side.installEventFilter(&sidePaints);
        rig.engine.setKeyButton(0, 0, &key);
        rig.engine.setSideLightButtons({&side});
        rig.engine.loadProfileLightConfig(); // no profile stored: the side strip is built
        rig.engine.setKeyboardColorInfoDataStu(light(0, 2, 6, 4, {255, 0, 0})); // Wave
        rig.engine.setSideColorInfoDataStu(light(1, 2, 6, 4, {0, 0, 255}));
        window.show();
        rig.engine.setUpdateUiEnabled(true);
        rig.engine.setLightThreadsRunning(true);
        rig.engine.setLightSynchronize(true);
        ASSERT_TRUE(waitUntil([&] { return keyPaints.paints > 2 && sidePaints.paints > 2; }, kWaitMs, 5));
        EXPECT_TRUE(rig.engine.isPreviewOnScreen());

        if (away == Hidden)
            window.hide();
        else
            window.showMinimized();
        EXPECT_TRUE(waitUntil([&] { return !rig.engine.isPreviewOnScreen(); }, kWaitMs, 5))
            << "a preview tick finds the window away";
        const QColor keyShown = key.getLightColor();
        const QColor sideShown = side.getLightColor();
        const int keyPainted = keyPaints.paints;
        const int sidePainted = sidePaints.paints;
        const int streamed = rig.sink.withCommand(0x0E, true).size();
        // The stream goes on and its frame moves away from what the keys were last handed.
        EXPECT_TRUE(waitUntil(
            [&] {
                return rig.sink.withCommand(0x0E, true).size() >= streamed + 5 * 11 &&
                       rig.engine.frameColor(0, 0) != keyShown && rig.engine.sidePreviewColor(0) != sideShown;
            },
            kWaitMs, 5));
        EXPECT_EQ(key.getLightColor(), keyShown);
        EXPECT_EQ(side.getLightColor(), sideShown);
        EXPECT_EQ(keyPaints.paints, keyPainted);
        EXPECT_EQ(sidePaints.paints, sidePainted);

        if (away == Hidden)
            window.show();
        else
            window.showNormal();
        EXPECT_EQ(key.getLightColor(), rig.engine.frameColor(0, 0)) << "shown, before any tick";
        EXPECT_EQ(side.getLightColor(), rig.engine.sidePreviewColor(0));
        EXPECT_TRUE(waitUntil([&] { return keyPaints.paints > keyPainted; }, kWaitMs, 5));
        rig.engine.setLightSynchronize(false);
        rig.engine.setUpdateUiEnabled(false);
        rig.engine.setLightThreadsRunning(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Off screen: the clock's thread steps and streams by itself
// ---------------------------------------------------------------------------------------------

// Blocks the GUI thread without running its event loop: nothing handed to it runs meanwhile.
void sleepWithoutEvents(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// waitUntil with the GUI thread held: done()'s last answer, never asked again once it held.
bool holdsWithoutEvents(const std::function<bool()>& done, int timeoutMs = kWaitMs) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (done())
            return true;
        if (clock.elapsed() >= timeoutMs)
            return false;
        sleepWithoutEvents(5);
    }
}

// A T41RGB's wired stream, frame after frame: 8 key packets, then its 2 side packets. The packets
// of a frame in progress at the end are left out.
QList<QList<QByteArray>> wholeFrames(const QList<QByteArray>& stream, bool* inOrder) {
    *inOrder = true;
    QList<QList<QByteArray>> frames;
    for (int i = 0; i + 10 <= stream.size(); i += 10) {
        frames.append(stream.mid(i, 10));
        for (int p = 0; p < 10; ++p)
            *inOrder = *inOrder && byte(stream[i + p], 2) == (p < 8 ? 0 : 1) &&
                       byte(stream[i + p], 4) == (p < 8 ? p : p - 8);
    }
    return frames;
}

QColor streamedKey0(const QList<QByteArray>& frame) {
    return QColor(byte(frame[0], 6), byte(frame[0], 7), byte(frame[0], 8));
}

QColor streamedSide0(const QList<QByteArray>& frame) {
    return QColor(byte(frame[8], 6), byte(frame[8], 7), byte(frame[8], 8));
}

QColor rgb(const QColor& c) {
    return QColor(c.red(), c.green(), c.blue());
}

// One key and one side light on a page of a window.
struct Picture {
    Picture() {
        window.resize(200, 100);
        page.setGeometry(0, 0, 200, 100);
        key.setGeometry(10, 10, 40, 40);
        key.setLightView(true);
        key.setRepaintOnColorChange(true);
        side.setSegmentSize(40, 8);
        side.move(60, 10);
    }
    QWidget window;
    QWidget page{&window};
    keyboardButCustom key{&page};
    sideLightButtonCustom side{&page};
};

// Wave on the keys and the side, the picture on screen, the stream flowing.
void startWave(Rig& rig, Picture& picture) {
    rig.engine.setKeyButton(0, 0, &picture.key);
    rig.engine.setSideLightButtons({&picture.side});
    rig.engine.loadProfileLightConfig(); // no profile stored: the side strip is built
    rig.engine.setKeyboardColorInfoDataStu(light(0, 2, 6, 4, {255, 0, 0}));
    rig.engine.setSideColorInfoDataStu(light(1, 2, 6, 4, {0, 0, 255}));
    picture.window.show();
    rig.engine.setUpdateUiEnabled(true);
    rig.engine.setLightThreadsRunning(true);
    rig.engine.setLightSynchronize(true);
}

void stop(Rig& rig) {
    rig.engine.setLightSynchronize(false);
    rig.engine.setUpdateUiEnabled(false);
    rig.engine.setLightThreadsRunning(false);
}

// PageHidden: another page of the window in front; LightLookOff: the keys tab, whose keys show no
// light colours.
enum Away { Hidden, Minimised, PageHidden, LightLookOff };

void goAway(Picture& picture, Away away) {
    if (away == Hidden)
        picture.window.hide();
    else if (away == Minimised)
        picture.window.showMinimized();
    else if (away == PageHidden)
        picture.page.hide();
    else
        picture.key.setLightView(false);
}

void comeBack(Picture& picture, Away away) {
    if (away == Hidden)
        picture.window.show();
    else if (away == Minimised)
        picture.window.showNormal();
    else if (away == PageHidden)
        picture.page.show();
    else
        picture.key.setLightView(true);
}

// Off screen the keyboard gets whole moving frames while the GUI thread runs nothing; back on
// screen the buttons wear the frame of that moment at once, and the ticks are the GUI thread's again
// (the picture moves, and nothing is streamed while it sleeps).
TEST(LightEngineOffScreen, TheClockStreamsWholeFramesWhileTheGuiSleepsAndShowingHandsBack) {
    for (Away away : {Hidden, Minimised, PageHidden, LightLookOff}) {
        SCOPED_TRACE(away == Hidden       ? "hidden"
                     : away == Minimised  ? "minimised"
                     : away == PageHidden ? "page hidden"
                                          : "light look off");
        Rig rig("T41RGB", 0);
        Picture picture;
        startWave(rig, picture);
        ASSERT_TRUE(waitUntil([&] { return picture.key.getLightColor().isValid(); }, kWaitMs, 5));
        EXPECT_FALSE(rig.engine.isStreamingOffScreen());

        goAway(picture, away);
        ASSERT_TRUE(waitUntil([&] { return rig.engine.isStreamingOffScreen(); }, kWaitMs, 5));
        const QColor keyShown = picture.key.getLightColor();
        const int before = rig.sink.withCommand(0x0E, true).size();
        bool inOrder = false;
        QList<QList<QByteArray>> frames;
        int fresh = 0;
        EXPECT_TRUE(holdsWithoutEvents([&] {
            frames = wholeFrames(rig.sink.withCommand(0x0E, true), &inOrder);
            fresh = frames.size() - (before + 9) / 10;
            return fresh >= 4;
        })) << "frames streamed while the GUI thread slept";
        EXPECT_TRUE(inOrder);
        if (fresh >= 2) {
            EXPECT_NE(frames.last(), frames[frames.size() - fresh]) << "the frames move";
        }
        EXPECT_EQ(picture.key.getLightColor(), keyShown) << "no button is touched off screen";

        comeBack(picture, away);
        EXPECT_FALSE(rig.engine.isStreamingOffScreen());
        EXPECT_EQ(picture.key.getLightColor(), rig.engine.frameColor(0, 0)) << "shown, before any tick";
        EXPECT_EQ(picture.side.getLightColor(), rig.engine.sidePreviewColor(0));
        const int shown = rig.sink.withCommand(0x0E, true).size();
        sleepWithoutEvents(150);
        EXPECT_EQ(rig.sink.withCommand(0x0E, true).size(), shown) << "the ticks wait for the GUI thread";
        const QColor resumed = picture.key.getLightColor();
        EXPECT_TRUE(waitUntil(
            [&] {
                return picture.key.getLightColor() != resumed &&
                       rig.sink.withCommand(0x0E, true).size() >= shown + 20;
            },
            kWaitMs, 5))
            << "the picture moves on screen";
        stop(rig);
    }
}

// Settings made on the GUI thread reach the stream the clock's thread sends, without the GUI thread
// running a tick; a mode whose step needs the buttons hands the ticks back to the GUI thread, and
// the next off-screen preview tick takes them off it again.
TEST(LightEngineOffScreen, SettingsReachTheStreamSentOffTheGuiThread) {
    Rig rig("T41RGB", 0);
    Picture picture;
    startWave(rig, picture);
    picture.window.hide();
    ASSERT_TRUE(waitUntil([&] { return rig.engine.isStreamingOffScreen(); }, kWaitMs, 5));
    const QColor green(10, 200, 30);
    const QColor blue(0, 0, 250);
    const QColor darkGreen = rgb(green.darker(132));
    const QColor darkBlue = rgb(blue.darker(132));
    struct Case {
        const char* what;
        std::function<void()> change;
        QColor key; // invalid: not looked at
        QColor side;
    } cases[] = {
        {"keys static",
         [&] {
             rig.engine.setKeyboardColorInfoDataStu(light(0, 0, 6, 3, {10, 200, 30}));
         },
         green, QColor()},
        {"side static",
         [&] {
             rig.engine.setSideColorInfoDataStu(light(1, 0, 6, 3, {0, 0, 250}));
         },
         green, blue},
        {"keys dimmer",
         [&] {
             rig.engine.setKeyboardColorInfoDataStuHaveChanged(light(0, 0, 5, 3, {10, 200, 30}));
         },
         darkGreen, blue},
        {"side dimmer",
         [&] {
             rig.engine.setSideColorInfoDataStuHaveChanged(light(1, 0, 5, 3, {0, 0, 250}));
         },
         darkGreen, darkBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_TRUE(holdsWithoutEvents([&] {
            bool inOrder = false;
            const QList<QList<QByteArray>> frames = wholeFrames(rig.sink.withCommand(0x0E, true), &inOrder);
            return inOrder && !frames.isEmpty() &&
                   (!c.key.isValid() || streamedKey0(frames.last()) == c.key) &&
                   (!c.side.isValid() || streamedSide0(frames.last()) == c.side);
        }));
        EXPECT_TRUE(rig.engine.isStreamingOffScreen());
    }

    // Custom colours are stepped onto the buttons: the GUI thread's ticks again.
    picture.key.setCustomLightColor(QColor(90, 0, 90));
    rig.engine.setKeyboardColorInfoDataStu(light(0, 10));
    rig.engine.updateCustomLightColors(0, 0);
    EXPECT_FALSE(rig.engine.isStreamingOffScreen());
    EXPECT_TRUE(waitUntil(
        [&] {
            bool inOrder = false;
            const auto frames = wholeFrames(rig.sink.withCommand(0x0E, true), &inOrder);
            return inOrder && streamedKey0(frames.last()) == rgb(rig.engine.frameColor(0, 0)) &&
                   rgb(rig.engine.frameColor(0, 0)) == QColor(90, 0, 90);
        },
        kWaitMs, 5));
    QTest::qWait(100);
    EXPECT_FALSE(rig.engine.isStreamingOffScreen());
    rig.engine.setKeyboardColorInfoDataStu(light(0, 2, 6, 4, {255, 0, 0}));
    EXPECT_TRUE(waitUntil([&] { return rig.engine.isStreamingOffScreen(); }, kWaitMs, 5));
    stop(rig);
}

// Behind a receiver the clock's thread sends the synchronisation frames off screen, and a key
// pressed meanwhile on the GUI thread goes out in the next frame, once.
TEST(LightEngineOffScreen, AReceiverGetsItsFramesAndAPressWhileTheGuiSleeps) {
    Rig rig("Q28MVBTRGB", 1);
    Picture picture;
    startWave(rig, picture);
    rig.engine.setKeyboardColorInfoDataStu(light(0, 8, 6, 3, {0, 255, 0})); // Ripple
    picture.window.hide();
    ASSERT_TRUE(waitUntil([&] { return rig.engine.isStreamingOffScreen(); }, kWaitMs, 5));
    const int before = rig.sink.withCommand(0x28, false).size();
    EXPECT_TRUE(holdsWithoutEvents([&] { return rig.sink.withCommand(0x28, false).size() >= before + 4; }))
        << "frames sent while the GUI thread slept";
    const int slept = rig.sink.withCommand(0x28, false).size();
    EXPECT_EQ(rig.sink.withCommand(0x0E, true).size(), 0) << "no colour stream behind a receiver";

    CDravikHid_keyClickedSendXY(2, 9);
    rig.engine.setInteractKeyPoint(2, 9);
    ASSERT_TRUE(holdsWithoutEvents([&] { return rig.sink.withCommand(0x28, false).size() >= slept + 3; }));
    int presses = 0;
    for (const QByteArray& f : rig.sink.withCommand(0x28, false).mid(slept)) {
        EXPECT_EQ(byte(f, 4), 8);
        if (byte(f, 5) == 2 && byte(f, 6) == 9) {
            ++presses;
            EXPECT_EQ(byte(f, 8), 255) << "the ripple's colour";
        }
    }
    EXPECT_EQ(presses, 1);
    stop(rig);
}

// Whatever takes the reports may go while the clock's thread streams: a worker destroyed on the GUI
// thread, a sink replaced and deleted. Nothing reaches one that went, and the stream goes on to the
// next. (Worth running under a thread or address sanitizer.)
TEST(LightEngineOffScreen, WorkersAndSinksGoWhileTheClockStreams) {
    Rig rig("T41RGB", 0);
    Picture picture;
    startWave(rig, picture);
    picture.window.hide();
    ASSERT_TRUE(waitUntil([&] { return rig.engine.isStreamingOffScreen(); }, kWaitMs, 5));
    rig.engine.setReportSink(nullptr);
    std::deque<FakeHidTransport> transports; // outlive their workers
    const auto streamedTo = [](const FakeHidTransport& t) {
        int n = 0;
        for (const QByteArray& r : t.writes())
            n += r.size() > 1 && byte(r, 1) == 0x0E;
        return n;
    };
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        transports.emplace_back();
        auto* worker = new MainHidInterFace(&transports.back(), round, "T41RGB");
        ASSERT_EQ(worker->openPath("sim:light"), 0);
        worker->setLightQueueEnabled(true);
        worker->start();
        rig.engine.setHidInterface(worker);
        EXPECT_TRUE(holdsWithoutEvents([&] { return streamedTo(transports.back()) >= 10; }));
        sleepWithoutEvents(round * 4); // gone at a different moment of the stream each round
        delete worker;
        EXPECT_EQ(transports.back().transfersAfterClose(), 0);
    }
    // Sinks replaced while streaming: the last one only gets reports from the moment it is set.
    auto first = std::make_unique<RecordingSink>();
    rig.engine.setReportSink(first.get());
    EXPECT_TRUE(holdsWithoutEvents([&] { return first->withCommand(0x0E, true).size() >= 20; }));
    RecordingSink second;
    rig.engine.setReportSink(&second);
    const int firstGot = first->withCommand(0x0E, true).size();
    EXPECT_EQ(firstGot % 10, 0) << "a frame is never split between two sinks";
    sleepWithoutEvents(100);
    EXPECT_EQ(first->withCommand(0x0E, true).size(), firstGot);
    first.reset();
    EXPECT_TRUE(holdsWithoutEvents([&] { return second.withCommand(0x0E, true).size() >= 20; }));
    rig.engine.setReportSink(&rig.sink);
    stop(rig);
}

} // namespace
