// The pause a worker takes between its turns.
#include "HighPrecisionPause.h"
#include "dravik_sdk.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(Pause, LengthFollowsTheStateAndStaysBounded) {
    highPrecisionTimerStu ready;
    ASSERT_EQ(CDravikHid_highPrecisionTimerInit(&ready), 0);
    highPrecisionTimerStu slow{dravik::HighPrecisionPause::kMagic, 7};
    highPrecisionTimerStu garbage{0xDEADBEEF, 5000000};
    highPrecisionTimerStu absurdUnit{dravik::HighPrecisionPause::kMagic, 0};
    struct Case {
        int units;
        highPrecisionTimerStu state;
        int64_t micros;
    } cases[] = {
        {100, ready, 100}, // what the worker asks for: 100 µs
        {1, ready, 1},          {0, ready, 0},
        {-5, ready, 0},         {100, slow, 700},
        {100, garbage, 100},                                  // never initialised: still 1 µs per unit
        {100, absurdUnit, 100}, {2000000000, ready, 1000000}, // capped: a pause is brief
    };
    for (const auto& c : cases)
        EXPECT_EQ(dravik::HighPrecisionPause::lengthMicroseconds(c.units, c.state), c.micros)
            << c.units << " units of " << c.state.unitMicroseconds;
}

TEST(Pause, SleepsAtLeastTheAskedLengthAndStartStopChangeNothing) {
    highPrecisionTimerStu state;
    CDravikHid_highPrecisionTimerInit(&state);
    highPrecisionTimerStu copy = state;
    EXPECT_EQ(CDravikHid_highPrecisionTimerStart(state), 0);
    auto before = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(CDravikHid_highPrecisionTimerRuning(100, state), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::microseconds(1000));
    EXPECT_EQ(CDravikHid_highPrecisionTimerStop(state), 0);
    EXPECT_EQ(state.magic, copy.magic);
    EXPECT_EQ(state.unitMicroseconds, copy.unitMicroseconds);
    EXPECT_EQ(CDravikHid_highPrecisionTimerInit(nullptr), -1);
}

} // namespace
