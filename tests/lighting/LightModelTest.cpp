// The lighting page's logic without widgets: the light-setting report, the defaults of a missing
// light item, the controls each mode shows, the modes offered, the light items in a real profile
// file, and the stepped slider's ticks and presses.
#include "LightItemStore.h"
#include "LightModes.h"
#include "LightProfileFile.h"
#include "LightSettingReport.h"
#include "SliderTicks.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace lightmodes;

namespace {

colorInfoData record(std::initializer_list<int> fields) {
    colorInfoData r{};
    int32_t* out = &r.hidType;
    for (int v : fields)
        *out++ = v;
    return r;
}

std::vector<int> fieldsOf(const colorInfoData& r) {
    const int32_t* in = &r.hidType;
    return std::vector<int>(in, in + 14);
}

lightTypeInfo caps(QList<int> modes, int speedMax, int brightnessMax) {
    lightTypeInfo c;
    c.lightTypeList = modes;
    c.SpeedMax = speedMax;
    c.BrightnessMax = brightnessMax;
    return c;
}

std::vector<int> bytes(const lightreport::Report& r, int from, int to) {
    return std::vector<int>(r.begin() + from, r.begin() + to + 1);
}

} // namespace

// ---- light-setting report ----------------------------------------------------------------------

TEST(LightSettingReport, RecordsTravelInFieldOrderWithTheirHeader) {
    struct Case {
        const char* what;
        colorInfoData record;
        lightTypeInfo caps;
        std::vector<int> head;    // bytes 0..5
        std::vector<int> setting; // bytes 6..17
    };
    const lightTypeInfo four = caps({0, 1, 2}, 4, 4);
    const std::vector<Case> cases = {
        {"keyboard Wave",
         record({0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}),
         four,
         {1, 6, 0, 0, 0, 14},
         {2, 2, 2, 255, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"keyboard Radar, all fields distinct",
         record({0, 4, 5, 1, 10, 20, 30, 40, 50, 60, 6, 1, 77, 9}),
         four,
         {1, 6, 0, 0, 0, 14},
         {4, 4, 0, 10, 20, 30, 40, 50, 60, 6, 1, 77}},
        {"side Neon",
         record({1, 4, 2, 5, 1, 2, 3, 4, 5, 6, 0, 0, 200, 0}),
         four,
         {1, 7, 0, 0, 0, 13},
         {4, 1, 4, 1, 2, 3, 4, 5, 6, 0, 0, 200}},
        {"Static sends no full colour, on both targets",
         record({0, 0, 3, 3, 9, 8, 7, 0, 0, 0, 0, 1, 0, 0}),
         four,
         {1, 6, 0, 0, 0, 14},
         {0, 2, 2, 9, 8, 7, 0, 0, 0, 0, 0, 0}},
        {"side Static",
         record({1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}),
         four,
         {1, 7, 0, 0, 0, 13},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Musical Rhythm",
         record({0, 100, 5, 5, 0, 0, 255, 255, 0, 0, 2, 0, 0, 0}),
         four,
         {1, 6, 0, 0, 0, 14},
         {100, 4, 4, 0, 0, 255, 255, 0, 0, 2, 0, 0}},
        // Sent clamped to what the keyboard takes; colours to a byte.
        {"steps above Max",
         record({0, 1, 9, 7, 300, -5, 128, 0, 0, 0, 0, 1, 0, 0}),
         four,
         {1, 6, 0, 0, 0, 14},
         {1, 4, 4, 255, 0, 128, 0, 0, 0, 0, 1, 0}},
        {"steps below 1",
         record({0, 1, 0, -3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}),
         four,
         {1, 6, 0, 0, 0, 14},
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"Max 0 tells nothing: no upper clamp",
         record({0, 1, 9, 7, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}),
         caps({}, 0, 0),
         {1, 6, 0, 0, 0, 14},
         {1, 8, 6, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"each Max on its own field",
         record({0, 1, 9, 9, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}),
         caps({1}, 2, 6),
         {1, 6, 0, 0, 0, 14},
         {1, 6, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lightreport::Report r;
        r.fill(0xEE);
        ASSERT_TRUE(lightreport::build(c.record, c.caps, 0, r));
        EXPECT_EQ(bytes(r, 0, 5), c.head);
        EXPECT_EQ(bytes(r, 6, 17), c.setting);
        EXPECT_EQ(bytes(r, 18, 63), std::vector<int>(46, 0)) << "the rest is zero, stamp 0 included";
    }
}

TEST(LightSettingReport, StampIsTheLow16BitsOfTheClockBigEndian) {
    struct Case {
        int64_t ms;
        int hi, lo;
    };
    const std::vector<Case> cases = {
        {0, 0, 0},
        {0x1234, 0x12, 0x34},
        {1765555555123, int((1765555555123 >> 8) & 0xFF), int(1765555555123 & 0xFF)},
        {65535, 0xFF, 0xFF},
        {65536, 0, 0}, // wraps every 65 536 ms
        {65536 + 258, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        lightreport::Report r;
        ASSERT_TRUE(lightreport::build(defaultRecord(0, 2), caps({2}, 4, 4), c.ms, r));
        EXPECT_EQ(r[62], c.hi);
        EXPECT_EQ(r[63], c.lo);
    }
}

TEST(LightSettingReport, OnlyKeyboardAndSideTargetsHaveAReport) {
    for (int target : {-1, 2, 7}) {
        lightreport::Report r;
        r.fill(0xAB);
        EXPECT_FALSE(lightreport::build(record({target, 1, 3, 3}), caps({1}, 4, 4), 0, r));
        EXPECT_EQ(r[0], 0xAB) << "left untouched";
    }
}

// ---- defaults, names, buttons, offers -----------------------------------------------------------

TEST(LightModes, MissingItemsStartFromTheModeDefaults) {
    struct Case {
        int target, mode;
        std::vector<int> fields;
    };
    const std::vector<Case> cases = {
        {0, 4, {0, 4, 3, 3, 255, 0, 0, 0, 0, 0, 6, 1, 0, 0}},
        {0, 5, {0, 5, 3, 3, 255, 0, 0, 0, 0, 0, 6, 1, 0, 0}},
        {0, 15, {0, 15, 3, 3, 255, 0, 0, 0, 0, 0, 6, 1, 0, 0}},
        {0, 7, {0, 7, 3, 3, 255, 0, 0, 0, 0, 0, 4, 1, 0, 0}},
        {0, 8, {0, 8, 3, 3, 255, 0, 0, 0, 0, 0, 4, 1, 0, 0}},
        {0, 14, {0, 14, 3, 3, 255, 0, 0, 0, 0, 0, 4, 1, 0, 0}},
        {0, 16, {0, 16, 3, 3, 255, 0, 0, 0, 0, 0, 4, 1, 0, 0}},
        {0, 12, {0, 12, 3, 3, 255, 0, 0, 0, 0, 0, 2, 1, 0, 0}},
        {0, 100, {0, 100, 3, 3, 255, 0, 0, 0, 0, 0, 2, 1, 0, 0}},
        {0, 2, {0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {0, 0, {0, 0, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {0, 10, {0, 10, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {1, 5, {1, 5, 3, 3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {1, 2, {1, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {1, 3, {1, 3, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << "/" << c.mode);
        EXPECT_EQ(fieldsOf(defaultRecord(c.target, c.mode)), c.fields);
    }
}

TEST(LightModes, ButtonsNamesAndOffers) {
    // Every button stands for one mode, and that mode's button is the same button.
    for (const ModeButton& b : keyboardButtons())
        EXPECT_EQ(buttonOfMode(Keyboard, modeOfButton(Keyboard, b.id)), b.id) << b.objectName;
    for (const ModeButton& b : sideButtons())
        EXPECT_EQ(buttonOfMode(Side, modeOfButton(Side, b.id)), b.id) << b.objectName;
    EXPECT_EQ(modeOfButton(Keyboard, 5), 5);
    EXPECT_EQ(modeOfButton(Keyboard, 1), 3);
    EXPECT_EQ(modeOfButton(Keyboard, 17), kCustom);
    EXPECT_EQ(modeOfButton(Side, 51), 4);
    EXPECT_EQ(modeOfButton(Keyboard, 50), -1);
    EXPECT_EQ(modeOfButton(Side, 0), -1);
    EXPECT_EQ(buttonOfMode(Keyboard, 99), -1);

    EXPECT_EQ(modeName(Keyboard, 12).toStdString(), "Speed Respond");
    EXPECT_EQ(modeName(Keyboard, 100).toStdString(), "Musical Rhythm");
    EXPECT_EQ(modeName(Side, 3).toStdString(), "Collision");
    EXPECT_EQ(modeName(Side, 4).toStdString(), "Neon");
    EXPECT_TRUE(modeName(Keyboard, 17).isEmpty());
    EXPECT_TRUE(modeName(Side, 6).isEmpty());

    // A keyboard listing 0, 1 and 2 (and DPI) offers those, Musical Rhythm and Custom, nothing else.
    const lightTypeInfo kb = caps({0, 1, 2, 13}, 4, 4);
    std::vector<int> offered;
    for (const ModeButton& b : keyboardButtons()) {
        if (isOffered(Keyboard, b.mode, kb))
            offered.push_back(b.mode);
    }
    EXPECT_EQ(offered, (std::vector<int>{0, 1, 2, 100, 10}));
    // A keyboard that reports no modes still has Musical Rhythm and Custom.
    EXPECT_TRUE(isOffered(Keyboard, 100, caps({}, 0, 0)));
    EXPECT_FALSE(isOffered(Keyboard, 0, caps({}, 0, 0)));
    EXPECT_FALSE(isOffered(Keyboard, -1, kb));
    EXPECT_FALSE(isOffered(Side, 2, caps({}, 4, 4)));
    EXPECT_TRUE(isOffered(Side, 5, caps({0, 5}, 4, 4)));
    EXPECT_FALSE(isOffered(Side, 9, caps({9}, 4, 4))) << "no button, never offered";
}

TEST(LightModes, ControlsShownPerMode) {
    enum { R, L, U, D, Out, In, CW, ACW };
    const auto only = [](std::initializer_list<int> shown) {
        std::array<bool, 8> d{};
        for (int i : shown)
            d[size_t(i)] = true;
        return d;
    };
    const std::array<bool, 8> all = only({R, L, U, D, Out, In, CW, ACW});
    struct Case {
        int target;
        std::vector<int> modes;
        bool brightness, speed, direction, fullColor, bottom;
        std::array<bool, 8> directions;
    };
    const std::vector<Case> cases = {
        {0, {0, 10}, true, false, false, false, false, all},
        {0, {100}, true, false, false, true, true, all},
        {0, {1, 3, 6, 8, 9, 11, 14, 16}, true, true, false, true, true, all},
        {0, {2}, true, true, true, true, true, only({R, L, U, D, Out, In})},
        {0, {4, 5, 15}, true, true, true, true, true, only({CW, ACW})},
        {0, {7}, true, true, true, true, true, only({Out, In})},
        {0, {12}, true, false, true, true, true, only({U, D})},
        {0, {13, 17, 55}, true, true, true, true, true, all},
        {1, {0}, true, false, false, false, false, all},
        {1, {1, 3, 4}, true, true, false, true, true, all},
        {1, {2}, true, true, false, true, true, only({R, L, U, D, Out, In})},
        {1, {5}, false, false, false, false, false, all},
    };
    for (const Case& c : cases) {
        for (int mode : c.modes) {
            SCOPED_TRACE(testing::Message() << c.target << "/" << mode);
            const Controls got = controlsFor(c.target, mode);
            EXPECT_EQ(got.brightness, c.brightness);
            EXPECT_EQ(got.speed, c.speed);
            EXPECT_EQ(got.direction, c.direction);
            EXPECT_EQ(got.fullColor, c.fullColor);
            EXPECT_EQ(got.bottomColor, c.bottom);
            EXPECT_EQ(got.directions, c.directions);
        }
    }
}

// ---- light items in a profile file --------------------------------------------------------------

class ProfileItems : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("appProfile_Default.xml").toLocal8Bit();
        ASSERT_TRUE(lighttest::createProfileFile(path, {1, 2}));
    }
    colorInfoData stored(const char* index, int target, int mode) const {
        return lighttest::storedItem(path, index, target, mode);
    }
    QTemporaryDir dir;
    QByteArray path;
};

TEST_F(ProfileItems, LoadOrCreateAddsTheDefaultOnceAndThenReadsTheStoredItem) {
    const LightItemStore store(path, 1);
    EXPECT_EQ(store.modeInUse(Keyboard), -1) << "a profile without light items has no mode in use";
    bool created = false;
    EXPECT_EQ(fieldsOf(store.loadOrCreate(Keyboard, 4, &created)),
              (std::vector<int>{0, 4, 3, 3, 255, 0, 0, 0, 0, 0, 6, 1, 0, 0}));
    EXPECT_TRUE(created);
    EXPECT_EQ(fieldsOf(stored("1", 0, 4)), fieldsOf(defaultRecord(0, 4)));
    EXPECT_EQ(stored("2", 0, 4).ledType, -99) << "nothing in another profile";

    colorInfoData changed = defaultRecord(0, 4);
    changed.brightness = 9; // beyond any Max: kept as stored
    changed.topG = 77;
    ASSERT_TRUE(store.store(changed));
    EXPECT_EQ(fieldsOf(store.loadOrCreate(Keyboard, 4, &created)), fieldsOf(changed));
    EXPECT_FALSE(created);

    ASSERT_TRUE(store.markInUse(Side, 3));
    EXPECT_EQ(store.modeInUse(Side), 3);
    EXPECT_FALSE(store.markInUse(Keyboard, -1)) << "never a mode in use of -1";
}

TEST_F(ProfileItems, AStoreOfAMissingItemAddsIt) {
    const LightItemStore store(path, 2);
    colorInfoData r = defaultRecord(Side, 1);
    r.speed = 5;
    ASSERT_FALSE(CDravikXML_IsProFileAlreadyHaveLightInfo(path.constData(), "2", 1, 1));
    EXPECT_TRUE(store.store(r));
    EXPECT_EQ(fieldsOf(stored("2", 1, 1)), fieldsOf(r));
}

TEST_F(ProfileItems, NoFileOrNoModeWritesNothing) {
    const LightItemStore none(QByteArray(), 1);
    EXPECT_FALSE(none.store(defaultRecord(0, 1)));
    EXPECT_EQ(none.modeInUse(0), -1);
    EXPECT_EQ(none.loadOrCreate(0, 1).ledType, 1) << "the default, shown without a file";
    const LightItemStore store(path, 1);
    EXPECT_FALSE(store.store(record({0, -1, 3, 3})));
    store.loadOrCreate(0, -1);
    EXPECT_FALSE(CDravikXML_IsProFileAlreadyHaveLightInfo(path.constData(), "1", 0, -1));
    const LightItemStore missingProfile(path, 7);
    EXPECT_FALSE(missingProfile.store(defaultRecord(0, 1)));
    EXPECT_FALSE(CDravikXML_IsProFileAlreadyHaveLightInfo(path.constData(), "7", 0, 1));
}

// ---- stepped slider ----------------------------------------------------------------------------

namespace {
SliderTicks pageSlider(int index) {
    SliderTicks t;
    t.setWidth(140);
    t.setMargin(6);
    t.setSteps(5);
    t.setCurrentIndex(index);
    return t;
}
} // namespace

TEST(SliderTicks, TickPositions) {
    struct Case {
        int width, margin, steps;
        std::vector<int> ticks;
        int lineEnd;
    };
    const std::vector<Case> cases = {
        {140, 6, 5, {6, 31, 56, 81, 106, 131}, 131},
        {140, 6, 4, {6, 38, 70, 102, 134}, 134},
        {140, 6, 10, {6, 18, 30, 42, 54, 66, 78, 90, 102, 114, 126}, 126},
        {140, 6, 200, std::vector<int>(201, 6), 6}, // more steps than pixels: all at the margin
        {130, 10, 5, {10, 32, 54, 76, 98, 120}, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        SliderTicks t;
        t.setWidth(c.width);
        t.setMargin(c.margin);
        t.setSteps(c.steps);
        EXPECT_EQ(std::vector<int>(t.tickPositions().begin(), t.tickPositions().end()), c.ticks);
        EXPECT_EQ(t.lineEnd(), c.lineEnd);
    }
    SliderTicks t = pageSlider(2);
    t.setSteps(0);
    t.setSteps(-3);
    EXPECT_EQ(t.steps(), 5) << "no tick list without ticks";
    EXPECT_EQ(t.tickPositions().size(), 6);
    t.setSteps(4);
    EXPECT_EQ(t.knobX(), 56) << "new steps leave the knob where it was";
}

TEST(SliderTicks, PressesAndDrags) {
    struct Case {
        const char* what;
        int knobIndex;
        bool drag;
        int x;
        int index; // emitted, -1 none
        bool repaint;
        int knobX;
    };
    const std::vector<Case> cases = {
        {"snap to a near tick", 2, false, 35, 1, true, 31},
        {"one tick left when none is near", 2, false, 44, 1, true, 31},
        {"one tick right when none is near", 2, false, 95, 3, true, 81},
        {"snap to the last tick", 2, false, 130, 5, true, 131},
        {"a press on the knob's own tick emits again", 3, false, 81, 3, true, 81},
        {"beyond the last tick: nothing left to step to", 5, false, 137, -1, true, 131},
        {"before the first tick", 0, false, 0, -1, true, 6},
        {"a drag snaps inside a zone", 2, true, 104, 4, true, 106},
        {"a drag between zones stays", 2, true, 44, -1, true, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SliderTicks t = pageSlider(c.knobIndex);
        const SliderTicks::Outcome out = c.drag ? t.move(c.x) : t.press(c.x);
        EXPECT_EQ(out.index, c.index);
        EXPECT_EQ(out.repaint, c.repaint);
        EXPECT_EQ(t.knobX(), c.knobX);
    }
    // A knob between ticks, pressed exactly where it is: nothing happens, not even a repaint.
    SliderTicks t = pageSlider(2);
    t.setSteps(4); // ticks move to 6, 38, 70, ...; the knob stays at 56
    const SliderTicks::Outcome out = t.press(56);
    EXPECT_EQ(out.index, -1);
    EXPECT_FALSE(out.repaint);
}
