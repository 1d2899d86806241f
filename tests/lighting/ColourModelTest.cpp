// The colour knob's dial, the colour editor's rules, the custom-light device slots and packets, and
// the name a custom light keeps: plain logic, driven by tables.
#include "ColorDial.h"
#include "ColourEditor.h"
#include "CustomLightPackets.h"
#include "CustomLightSlots.h"
#include "LightSettingReport.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ColorDial, PressesOnTheRingTurnTheDialToThePointersAngle) {
    struct Case {
        int x, y;
        double value;
        int reported; // trunc(value)
        int rotation; // trunc(-3.6 x value)
    };
    const Case cases[] = {
        {100, 60, 74.61, 74, -268}, // distance 40: the ring side
        {59, 110, 50.0, 50, -180},  {10, 59, 25.0, 25, -90},    {110, 59, 75.0, 75, -270},
        {59, 10, 100.0, 100, -360}, {58, 10, 0.32, 0, -1},      {60, 10, 99.68, 99, -358},
        {0, 0, 12.5, 12, -45},      {119, 119, 62.5, 62, -225},
    };
    for (const Case& c : cases) {
        ColorDial dial;
        const ColorDial::Outcome out = dial.press(c.x, c.y);
        EXPECT_FALSE(out.pick) << c.x << "," << c.y;
        EXPECT_NEAR(dial.value(), c.value, 0.01) << c.x << "," << c.y;
        EXPECT_EQ(int(dial.value()), c.reported) << c.x << "," << c.y;
        EXPECT_EQ(int(ColorDial::rotationOf(dial.value())), c.rotation) << c.x << "," << c.y;
    }
    ColorDial dial;
    EXPECT_TRUE(dial.press(99, 60).pick) << "distance 39 lies inside the disc";
}

TEST(ColorDial, APickResetsTheDialAndOnlyARingDragKeepsTurningIt) {
    ColorDial dial;
    dial.press(59, 110);
    ASSERT_EQ(dial.value(), 50.0);
    // The drag goes on through the disc and outside the widget.
    EXPECT_TRUE(dial.move(10, 59).dialChanged);
    EXPECT_EQ(dial.value(), 25.0);
    EXPECT_TRUE(dial.move(60, 62).dialChanged);
    dial.move(-30, 59);
    EXPECT_EQ(dial.value(), 25.0);
    EXPECT_FALSE(dial.move(-30, 59).dialChanged) << "the same angle is no change";

    const ColorDial::Outcome pick = dial.press(60, 60);
    EXPECT_TRUE(pick.pick);
    EXPECT_TRUE(pick.dialChanged);
    EXPECT_EQ(dial.value(), 0.0);
    EXPECT_FALSE(dial.move(110, 59).dialChanged) << "a drag begun inside the disc changes nothing";
    EXPECT_EQ(dial.value(), 0.0);
    EXPECT_FALSE(dial.reset()) << "already at 0";
}

TEST(ColourEditor, TypedValues) {
    struct Case {
        const char* text;
        bool accepted;
        int value;           // when accepted
        const char* putBack; // when refused: the last accepted value
    };
    const Case cases[] = {
        {"3", true, 3, ""},       {"30", true, 30, ""},    {"255", true, 255, ""}, {"300", false, 0, "255"},
        {"256", false, 0, "255"}, {"-5", false, 0, "255"}, {"-", false, 0, "255"}, {"x", false, 0, "255"},
        {"1 2", false, 0, "255"}, {" 7 ", true, 7, ""},    {"", true, 0, ""},      {"999", false, 0, "0"},
        {"007", true, 7, ""},
    };
    ColourEditor editor;
    for (const Case& c : cases) {
        const ColourEditor::Typed t = editor.typed(QString::fromLatin1(c.text));
        EXPECT_EQ(t.accepted, c.accepted) << c.text;
        if (c.accepted)
            EXPECT_EQ(t.value, c.value) << c.text;
        else
            EXPECT_EQ(t.putBack, QString::fromLatin1(c.putBack)) << c.text;
    }
}

TEST(ColourEditor, EditedColoursFollowTheSelectionAndTheDialWorksFromTheBase) {
    colorInfoData record{0, 2, 3, 3, 255, 0, 0, 0, 0, 255, 0, 1, 0, 0};
    ColourEditor editor;
    editor.showRecord(record);
    EXPECT_TRUE(editor.topSelected());
    EXPECT_EQ(editor.base(), QColor(255, 0, 0));

    // The dial darkens the base; 0 is ignored, 100 is black, and turning back returns to the base.
    EXPECT_FALSE(ColourEditor::shade(editor.base(), 0).has_value());
    EXPECT_EQ(*ColourEditor::shade(editor.base(), 100), QColor(0, 0, 0));
    EXPECT_EQ(*ColourEditor::shade(editor.base(), 50), QColor(127, 0, 0));
    editor.shaded(*ColourEditor::shade(editor.base(), 50));
    EXPECT_EQ(editor.base(), QColor(255, 0, 0));
    EXPECT_EQ(editor.editedTop(), QColor(127, 0, 0));
    EXPECT_EQ(*ColourEditor::shade(editor.base(), 1), QColor(252, 0, 0));

    // The bottom colour chosen: the base is the record's, the edited top stays.
    EXPECT_EQ(editor.select(false, record), QColor(0, 0, 255));
    editor.applied(QColor(1, 2, 3), false);
    EXPECT_EQ(editor.editedBottom(), QColor(1, 2, 3));
    EXPECT_EQ(editor.editedTop(), QColor(127, 0, 0));
    // While the knob is held the base stays.
    editor.applied(QColor(9, 9, 9), true);
    EXPECT_EQ(editor.base(), QColor(1, 2, 3));

    editor.writeInto(record);
    EXPECT_EQ((std::array<int, 6>{record.topR, record.topG, record.topB, record.bottomR, record.bottomG,
                                  record.bottomB}),
              (std::array<int, 6>{127, 0, 0, 9, 9, 9}));
}

TEST(ColourEditor, ThePaletteHoldsItsTwentyColours) {
    ASSERT_EQ(ColourEditor::palette().size(), 20);
    EXPECT_EQ(ColourEditor::paletteColour(ColourEditor::palette()[0]), QColor(255, 0, 0));
    EXPECT_EQ(ColourEditor::paletteColour(ColourEditor::palette()[4]), QColor(170, 255, 170));
    EXPECT_EQ(ColourEditor::paletteColour(ColourEditor::palette()[18]), QColor(0, 0, 0));
    EXPECT_EQ(ColourEditor::paletteColour(ColourEditor::palette()[19]), QColor(255, 255, 255));
    EXPECT_EQ(ColourEditor::paletteColour("1,2"), QColor(0, 0, 0));
}

TEST(CustomLightSlots, ATickTakesTheCurrentSlotOrAFreeOne) {
    using L = CustomLightSlots::Light;
    struct Case {
        const char* what;
        QList<L> lights;
        int ticking;
        int currentSlot;
        int slot;
        QList<int> displaced;
    };
    const L a{"1", true, 0}, b{"2", true, 1}, c{"3", false, -1}, d{"4", false, -1};
    const Case cases[] = {
        {"both held, current 1: B gives way", {a, b, c}, 2, 1, 1, {1}},
        {"both held, no current slot: slot 0", {a, b, c}, 2, -1, 0, {0}},
        {"both held, a slot beyond 1 counts as 1", {a, b, c}, 2, 7, 1, {1}},
        {"none held: the current slot", {c, d}, 1, 1, 1, {}},
        {"none held, no current slot: 0", {c, d}, 0, -1, 0, {}},
        {"one held in the current slot: the other", {a, c}, 1, 0, 1, {}},
        {"one held elsewhere: the current slot", {a, c}, 1, 1, 1, {}},
        {"two share slot 0: both give way", {a, L{"5", true, 0}, b, c}, 3, 0, 0, {0, 1}},
        {"a damaged slot holds nothing", {L{"6", true, 5}, c}, 1, 0, 0, {}},
    };
    for (const Case& k : cases) {
        const CustomLightSlots::Move m = CustomLightSlots::tick(k.lights, k.ticking, k.currentSlot);
        EXPECT_EQ(m.slot, k.slot) << k.what;
        EXPECT_EQ(m.displaced, k.displaced) << k.what;
    }
}

TEST(CustomLightPackets, EightPacketsCarryTheGridRowByRow) {
    QVector<QColor> keys;
    for (int i = 0; i < customlight::kKeys; ++i)
        keys.append(QColor(i, 255 - i, i % 7));
    const QVector<customlight::Packet> packets = customlight::packets(1, keys);
    ASSERT_EQ(packets.size(), 8);
    for (int p = 0; p < 8; ++p) {
        const customlight::Packet& pk = packets[p];
        EXPECT_EQ(pk[0], 1);
        EXPECT_EQ(pk[1], 0x08);
        EXPECT_EQ(pk[2], 1);
        EXPECT_EQ(pk[3], 0);
        EXPECT_EQ(pk[4], p);
        const int count = p < 7 ? 18 : 6;
        EXPECT_EQ(pk[5], count * 3) << p;
        for (int k = 0; k < count; ++k) {
            const int key = p * 18 + k;
            EXPECT_EQ(pk[size_t(6 + 3 * k)], key) << p << " " << k;
            EXPECT_EQ(pk[size_t(7 + 3 * k)], 255 - key);
            EXPECT_EQ(pk[size_t(8 + 3 * k)], key % 7);
        }
        for (size_t i = size_t(6 + 3 * count); i < 64; ++i)
            EXPECT_EQ(pk[i], 0) << "packet " << p << " byte " << i;
    }
}

TEST(CustomLightPackets, TheGridNeverReadsPastTheKeysThatExist) {
    const QVector<QColor> few = customlight::grid({QColor(1, 2, 3), QColor(), QColor(4, 5, 6)});
    ASSERT_EQ(few.size(), 132);
    EXPECT_EQ(few[0], QColor(1, 2, 3));
    EXPECT_EQ(few[1], QColor(0, 0, 0)) << "an unset colour is black";
    EXPECT_EQ(few[2], QColor(4, 5, 6));
    EXPECT_EQ(few[131], QColor(0, 0, 0)) << "missing positions are black";
    QList<QColor> many;
    for (int i = 0; i < 140; ++i)
        many.append(QColor(i, 0, 0));
    const QVector<QColor> cut = customlight::grid(many);
    ASSERT_EQ(cut.size(), 132);
    EXPECT_EQ(cut[131], QColor(131, 0, 0));
}

TEST(CustomLightPackets, TheReportAfterThePacketsHasNoStampAndTheStoredFullColour) {
    lightTypeInfo caps;
    caps.SpeedMax = caps.BrightnessMax = 4;
    const colorInfoData custom{0, 10, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    lightreport::Report report;
    ASSERT_TRUE(lightreport::buildAfterCustomLight(custom, caps, report));
    EXPECT_EQ(report[1], 0x06);
    EXPECT_EQ(report[6], 10);
    EXPECT_EQ(report[16], 1);
    EXPECT_EQ(report[62], 0);
    EXPECT_EQ(report[63], 0);
    const colorInfoData staticLight{0, 0, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    ASSERT_TRUE(lightreport::buildAfterCustomLight(staticLight, caps, report));
    EXPECT_EQ(report[16], 1) << "as stored, also for Static";
}
