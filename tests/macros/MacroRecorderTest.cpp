// Recording and key capture on injected hook events with a fake clock: delays by mode, the 65535
// clamp, Enter and keypad Enter, the row and press limits, marks, keys held at stop, unknown keys.
#include "MacroRecorder.h"
#include "SoftKeyboardLayout.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

constexpr int kDown = 1;
constexpr int kUp = 0;
constexpr int kRawUp = 128;
constexpr int kVkA = 0x41;
constexpr int kVkB = 0x42;
constexpr int kVkEnter = 13;

class Recorder {
public:
    Recorder() : rec(names(), vk()) {
        rec.setClock([this] { return now; });
    }
    static QMap<int, QString> names() {
        return {{4, "A"}, {5, "B"}, {40, "Enter"}, {88, "Ent"}, {-10, "Fn"}};
    }
    static QMap<int, int> vk() { return {{kVkA, 4}, {kVkB, 5}, {999, 40}, {998, 88}}; }

    MacroRecorder::Outcome key(int vk, int down, qint64 at, int raw = -1) {
        now = at;
        return rec.onKey(vk, 0x1E, down, raw >= 0 ? raw : (down ? 0 : kRawUp));
    }
    MacroRecorder::Outcome mouse(int message, qint64 at) {
        now = at;
        return rec.onMouse(message);
    }
    // "mark:explain:code:delay" of every recorded event.
    static QStringList summary(const QList<MacroEvent>& events) {
        QStringList out;
        for (const MacroEvent& e : events)
            out << QStringLiteral("%1:%2:%3:%4").arg(e.markNum, e.operateExplain).arg(e.keyCode).arg(e.delay);
        return out;
    }

    MacroRecorder rec;
    qint64 now = 0;
};

} // namespace

TEST(MacroRecorder, DelaysAsRecordedNoneOrFixed) {
    struct Case {
        MacroRecorder::DelayMode mode;
        int fixed;
        QStringList events;
    };
    const Case cases[] = {
        {MacroRecorder::DelayMode::Recorded,
         100,
         {"1:down:4:0", "1:up:4:120", "2:down:5:30", "2:up:5:65535"}},
        {MacroRecorder::DelayMode::None, 100, {"1:down:4:0", "1:up:4:0", "2:down:5:0", "2:up:5:0"}},
        {MacroRecorder::DelayMode::Fixed, 100, {"1:down:4:100", "1:up:4:100", "2:down:5:100", "2:up:5:100"}},
        {MacroRecorder::DelayMode::Fixed, 0, {"1:down:4:0", "1:up:4:0", "2:down:5:0", "2:up:5:0"}},
    };
    for (const Case& c : cases) {
        Recorder r;
        r.rec.start(0, c.mode, c.fixed);
        // The clock runs from wherever it stands; the first event waits for nothing.
        EXPECT_EQ(r.key(kVkA, kDown, 5000), MacroRecorder::Outcome::Recorded);
        r.key(kVkA, kUp, 5120);
        r.key(kVkB, kDown, 5150);
        r.key(kVkB, kUp, 5150 + 70000); // a pause of 70 s
        EXPECT_EQ(Recorder::summary(r.rec.stop()), c.events) << int(c.mode) << " " << c.fixed;
    }
}

TEST(MacroRecorder, MarksFollowTheMacrosHighestAndPressesKeepTheirMark) {
    for (int firstMark : {0, 8}) {
        Recorder r;
        r.rec.start(firstMark, MacroRecorder::DelayMode::None, 0);
        r.key(kVkA, kDown, 1);
        r.key(kVkB, kDown, 2); // a press inside a press
        r.key(kVkA, kUp, 3);
        r.mouse(516, 4);
        r.mouse(517, 5);
        r.key(kVkB, kUp, 6);
        const int a = firstMark + 1, b = firstMark + 2, m = firstMark + 3;
        EXPECT_EQ(Recorder::summary(r.rec.stop()),
                  (QStringList{QStringLiteral("%1:down:4:0").arg(a), QStringLiteral("%1:down:5:0").arg(b),
                               QStringLiteral("%1:up:4:0").arg(a), QStringLiteral("%1:down:516:0").arg(m),
                               QStringLiteral("%1:up:517:0").arg(m), QStringLiteral("%1:up:5:0").arg(b)}));
    }
}

TEST(MacroRecorder, EnterAndKeypadEnterKeepTheirOwnCodes) {
    Recorder r;
    r.rec.start(0, MacroRecorder::DelayMode::None, 0);
    r.key(kVkEnter, kDown, 1, 0);
    r.key(kVkEnter, kUp, 2, 128);
    r.key(kVkEnter, kDown, 3, 1);
    r.key(kVkEnter, kUp, 4, 129);
    EXPECT_EQ(Recorder::summary(r.rec.stop()),
              (QStringList{"1:down:40:0", "1:up:40:0", "2:down:88:0", "2:up:88:0"}));

    // The international keys the virtual keys cannot tell apart.
    struct Case {
        int vk, scan, raw, code;
        bool down;
    };
    const Case cases[] = {
        {255, 0x7D, 0, 981, true}, {255, 0x79, 128, 987, false}, {255, 0x70, 0, 988, true},
        {255, 0x11, 0, 255, true}, {0xC1, 0, 0, 984, true},      {0xEB, 0, 128, 986, false},
        {13, 0, 32, 13, true},     {kVkA, 0, 128, kVkA, true},
    };
    for (const Case& c : cases) {
        bool down = true;
        EXPECT_EQ(MacroRecorder::substitute(c.vk, c.scan, c.raw, down), c.code) << c.vk << " " << c.scan;
        EXPECT_EQ(down, c.down) << c.vk << " " << c.scan;
    }
}

TEST(MacroRecorder, APressIsRefusedWhenItsReleaseWouldNotFit) {
    Recorder r;
    // 38 rows shown: one more press fits (40 rows), then nothing.
    r.rec.setMacroState(38, 0);
    r.rec.start(19, MacroRecorder::DelayMode::None, 0);
    EXPECT_EQ(r.key(kVkA, kDown, 1), MacroRecorder::Outcome::Recorded);
    EXPECT_EQ(r.key(kVkB, kDown, 2), MacroRecorder::Outcome::LimitReached);
    EXPECT_EQ(r.mouse(513, 3), MacroRecorder::Outcome::LimitReached);
    // The refused press leaves no trace: its release is dropped, not stored alone.
    EXPECT_EQ(r.key(kVkB, kUp, 4), MacroRecorder::Outcome::Ignored);
    EXPECT_EQ(r.key(kVkA, kUp, 5), MacroRecorder::Outcome::Recorded);
    EXPECT_EQ(r.rec.rows(), 40);

    // 39 rows: the press is refused whole.
    Recorder full;
    full.rec.setMacroState(39, 0);
    full.rec.start(0, MacroRecorder::DelayMode::None, 0);
    EXPECT_EQ(full.key(kVkA, kDown, 1), MacroRecorder::Outcome::LimitReached);
    EXPECT_TRUE(full.rec.stop().isEmpty());
}

TEST(MacroRecorder, TwentyPressesAreTheMostAndClicksDoNotCount) {
    Recorder r;
    r.rec.setMacroState(0, 0);
    r.rec.start(0, MacroRecorder::DelayMode::None, 0);
    // Fifteen clicks (30 rows) do not count as presses.
    for (int i = 0; i < 15; ++i) {
        r.mouse(513, i);
        r.mouse(514, i);
    }
    EXPECT_EQ(r.rec.downs(), 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r.key(kVkA, kDown, 100 + i), MacroRecorder::Outcome::Recorded) << i;
        r.key(kVkA, kUp, 100 + i);
    }
    EXPECT_EQ(r.rec.rows(), 40);
    EXPECT_EQ(r.key(kVkB, kDown, 200), MacroRecorder::Outcome::LimitReached);

    // A macro that holds 20 presses refuses key presses, recorded or captured.
    Recorder twenty;
    twenty.rec.setMacroState(10, 20);
    EXPECT_EQ(twenty.key(kVkA, kDown, 1), MacroRecorder::Outcome::LimitReached);
    twenty.rec.start(30, MacroRecorder::DelayMode::None, 0);
    EXPECT_EQ(twenty.key(kVkA, kDown, 2), MacroRecorder::Outcome::LimitReached);
    EXPECT_EQ(twenty.mouse(513, 3), MacroRecorder::Outcome::Recorded);
}

TEST(MacroRecorder, StopReleasesWhatIsStillHeld) {
    Recorder r;
    r.rec.start(0, MacroRecorder::DelayMode::Recorded, 0);
    r.key(kVkA, kDown, 10);
    r.mouse(519, 30);
    r.key(kVkB, kDown, 50);
    r.key(kVkB, kUp, 60);
    EXPECT_EQ(Recorder::summary(r.rec.stop()), (QStringList{"1:down:4:0", "2:down:519:20", "3:down:5:20",
                                                            "3:up:5:10", "1:up:4:0", "2:up:520:0"}));
    EXPECT_FALSE(r.rec.isRecording());
}

TEST(MacroRecorder, KeysHeldBeforeTheStartAndUnknownKeysLeaveNoEvent) {
    Recorder r;
    r.rec.start(0, MacroRecorder::DelayMode::None, 0);
    EXPECT_EQ(r.key(kVkA, kUp, 1), MacroRecorder::Outcome::Ignored);
    EXPECT_EQ(r.mouse(514, 2), MacroRecorder::Outcome::Ignored);
    EXPECT_EQ(r.key(0x7E, kDown, 3), MacroRecorder::Outcome::UnknownKey); // F15: no code in the tables
    EXPECT_EQ(r.mouse(512, 4), MacroRecorder::Outcome::Ignored);          // a move
    EXPECT_TRUE(r.rec.stop().isEmpty());
}

TEST(MacroRecorder, OutsideARecordingKeysAreCapturedAndClicksIgnored) {
    Recorder r;
    EXPECT_EQ(r.key(kVkB, kDown, 1), MacroRecorder::Outcome::Captured);
    EXPECT_EQ(r.rec.capturedCode(), 5);
    EXPECT_EQ(r.rec.capturedName(), QStringLiteral("B"));
    EXPECT_EQ(r.key(kVkEnter, kDown, 2, 1), MacroRecorder::Outcome::Captured);
    EXPECT_EQ(r.rec.capturedName(), QStringLiteral("Ent"));
    EXPECT_EQ(r.key(0x7E, kDown, 3), MacroRecorder::Outcome::UnknownKey);
    EXPECT_EQ(r.rec.capturedCode(), 88);
    EXPECT_EQ(r.mouse(513, 4), MacroRecorder::Outcome::Ignored);
}

TEST(SoftKeyboardLayout, TheShippedLayoutPublishesBothKeyTables) {
    SoftKeyboardLayout layout;
    ASSERT_TRUE(
        layout.load(QStringLiteral(CORVYN_SOURCE_DIR "/images/configDir/softKeyInfoNormalUS.config")));
    EXPECT_EQ(layout.keys().size(), 112);
    const QMap<int, QString> names = layout.keyNameMap();
    const QMap<int, int> vk = layout.vkToHidMap();
    EXPECT_EQ(names.size(), 112);
    EXPECT_EQ(vk.size(), 112);
    const QList<QPair<int, int>> codes = {{-1, -10},  {999, 40},  {998, 88},  {160, 225},
                                          {161, 229}, {162, 224}, {163, 228}, {164, 226},
                                          {165, 230}, {91, 227},  {93, 101},  {0x41, 4}};
    for (const auto& c : codes)
        EXPECT_EQ(vk.value(c.first, INT_MIN), c.second) << c.first;
    EXPECT_EQ(names.value(-10), QStringLiteral("Fn"));
    EXPECT_EQ(names.value(49), QStringLiteral("\\|"));
    EXPECT_EQ(names.value(52), QStringLiteral("' \""));
    EXPECT_EQ(names.value(135), QString::fromUtf8("-\\\xe3\x82\x8d"));
    EXPECT_EQ(names.value(144), QStringLiteral("Korean/English"));
    EXPECT_EQ(names.value(145), QStringLiteral("Chinese"));
    EXPECT_EQ(names.value(41), QStringLiteral("Esc"));
    // The media and extra rows are in the file but on no soft keyboard.
    EXPECT_FALSE(names.contains(401));
    EXPECT_FALSE(names.contains(502));
    // Every key of rows 1 to 6 lies inside the soft keyboard's 1000 x 245.
    for (const SoftKeyboardLayout::Key& key : layout.keys()) {
        EXPECT_GE(key.posX, 0) << key.dec;
        EXPECT_LE(key.posX + key.width, 1000) << key.dec;
        EXPECT_LE(key.posY + key.height, 245) << key.dec;
    }
}

TEST(SoftKeyboardLayout, DamagedTextKeepsNothingAndBadEntriesAreSkipped) {
    SoftKeyboardLayout layout;
    EXPECT_FALSE(layout.parse("{ not json"));
    EXPECT_TRUE(layout.keyNameMap().isEmpty());
    EXPECT_FALSE(layout.parse("[1, 2]"));
    ASSERT_TRUE(layout.parse(R"({"EveryKeyInfo_Row03": [
        {"posx": 1, "POSY": 2, "Width": 3, "Height": 4, "Dec": 20, "qtDec": 81, "Character": "Q"},
        {"PosX": 1, "PosY": 2, "Width": 3, "Dec": 26, "qtDec": 87, "Character": "W"},
        {"PosX": 1, "PosY": 2, "Width": 3, "Height": 4, "Dec": 8, "qtDec": 69}],
        "EveryKeyInfo_Row07": [{"PosX": 1, "PosY": 2, "Width": 3, "Height": 4, "Dec": 502, "qtDec": 502}]})"));
    EXPECT_EQ(layout.keyNameMap(), (QMap<int, QString>{{-10, "Fn"}, {8, ""}, {20, "Q"}}));
    EXPECT_EQ(layout.vkToHidMap(), (QMap<int, int>{{69, 8}, {81, 20}}));
}
