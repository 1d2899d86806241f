// The SDK's light calls as the light engine makes them: a step calls back once, before it returns,
// with the step's records; the mix and the ripple colour read the same step.
#include "dravik_sdk.h"

#include <gtest/gtest.h>

#include <list>
#include <new>

namespace {
int g_calls = 0;
ledRuningInfoStu g_first{};
ledRuningInfoStu g_last{};
void keep(ledRuningInfoStu* records) {
    ++g_calls;
    g_first = records[0];
    g_last = records[131];
}
void keepSide(ledRuningInfoStu* records) {
    ++g_calls;
    g_first = records[0];
    g_last = records[59];
}

colorInfoData config(int hidType, int mode) {
    colorInfoData c{};
    c.hidType = hidType;
    c.ledType = mode;
    c.topR = 200;
    c.topG = 100;
    c.topB = 50;
    c.fullColor = 0;
    return c;
}
} // namespace

TEST(LightEngineApi, EachStepCallsBackOnceWithTheFrame) {
    ASSERT_EQ(CDravikLight_Init(), 0);
    EXPECT_EQ(CDravikHid_SetKeyboardColorInfoDataStu(config(0, 0), 104, "T41RGB", 1), 0);
    g_calls = 0;
    CDravikHid_keyboardLightColorRuning(keep);
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_first.r, 200);
    EXPECT_EQ(g_last.b, 50);
    const rgbStu mix = CDravikHid_lightColorMix(5, 21);
    EXPECT_EQ(mix.g, 100);
    CDravikHid_keyboardLightColorRuning(nullptr); // no callback: a step all the same, no fault

    EXPECT_EQ(CDravikHid_SetSideColorInfoDataStu(config(1, 0), 60, std::list<int>(60, 1)), 0);
    g_calls = 0;
    CDravikHid_sideLightColorRuning(keepSide);
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_last.r, 200);
}

TEST(LightEngineApi, PressesStartReactionsAndReportTheirColour) {
    CDravikLight_Init();
    CDravikHid_SetKeyboardColorInfoDataStu(config(0, 6), 104, "T41RGB", 0);
    CDravikHid_keyClickedSendXY(1, 1);
    const rgbStu ripple = CDravikHid_GetCurrentRippleLightColor();
    EXPECT_EQ(ripple.r, 200);
    CDravikHid_keyboardLightColorRuning(keep);
    EXPECT_GT(CDravikHid_lightColorMix(1, 1).r, 150); // lit, one step of cooling later
    EXPECT_EQ(CDravikHid_lightColorMix(1, 2).r, 0);
    // Init forgets the running effects.
    CDravikLight_Init();
    CDravikHid_keyboardLightColorRuning(keep);
    EXPECT_EQ(CDravikHid_lightColorMix(1, 1).r, 0);
}

namespace {
int g_throws = 0;
void throwing(ledRuningInfoStu*) {
    ++g_throws;
    throw std::bad_alloc();
}
} // namespace

TEST(LightEngineApi, ACallbackThatThrowsEndsOnlyItsOwnStep) {
    ASSERT_EQ(CDravikLight_Init(), 0);
    ASSERT_EQ(CDravikHid_SetKeyboardColorInfoDataStu(config(0, 0), 104, "T41RGB", 1), 0);
    ASSERT_EQ(CDravikHid_SetSideColorInfoDataStu(config(1, 0), 60, std::list<int>(60, 1)), 0);
    g_throws = 0;
    // The exception must not reach the caller: it would cross a C call and end the program.
    EXPECT_NO_THROW(CDravikHid_keyboardLightColorRuning(throwing));
    EXPECT_NO_THROW(CDravikHid_sideLightColorRuning(throwing));
    EXPECT_EQ(g_throws, 2);

    // Both effects go on stepping and calling back.
    g_calls = 0;
    CDravikHid_keyboardLightColorRuning(keep);
    EXPECT_EQ(g_last.b, 50);
    CDravikHid_sideLightColorRuning(keepSide);
    EXPECT_EQ(g_calls, 2);
    EXPECT_EQ(g_last.r, 200);
}
