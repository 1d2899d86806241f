// The pause a worker takes between its turns.
#include "HidConnection.h"
#include "HighPrecisionPause.h"
#include "dravik_sdk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <unistd.h>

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

// A connection whose readiness is a pipe the test fills, or nothing to watch at all.
class PipeConnection : public dravik::HidConnection {
public:
    PipeConnection(bool watched, bool failed) : watched_(watched), failed_(failed) {
        EXPECT_EQ(::pipe(pipe_), 0);
    }
    ~PipeConnection() override {
        ::close(pipe_[0]);
        ::close(pipe_[1]);
    }
    void arrive() { EXPECT_EQ(::write(pipe_[1], "r", 1), 1); }
    void setNonblocking(bool) override {}
    int read(unsigned char*) override { return 0; }
    int write(const unsigned char*) override { return dravik::kReportSize; }

protected:
    int readinessFd() const override { return watched_ ? pipe_[0] : -1; }
    bool failed() const override { return failed_; }

private:
    int pipe_[2] = {-1, -1};
    bool watched_;
    bool failed_;
};

// A pause that ends without a report must mean that none came: the worker then skips its read.
// Only a connection that cannot tell says "may have" after the whole pause.
TEST(Pause, EndingWithoutAReportMeansNoneCame) {
    using namespace std::chrono;
    constexpr int64_t kPause = 20000;
    struct Case {
        const char* name;
        bool watched;
        bool failed;
        bool reportWaits;
        bool mayHave;
        bool whole;
    } cases[] = {
        {"watched, quiet", true, false, false, false, true},
        {"watched, a report waits", true, false, true, true, false},
        {"nothing to watch", false, false, false, true, true},
        {"failed", true, true, true, false, true},
    };
    for (const Case& c : cases) {
        PipeConnection connection(c.watched, c.failed);
        if (c.reportWaits)
            connection.arrive();
        int64_t left = -1;
        const auto before = steady_clock::now();
        EXPECT_EQ(connection.pauseUntilReadable(kPause, &left), c.mayHave) << c.name;
        const auto took = steady_clock::now() - before;
        if (c.whole) {
            EXPECT_GE(took, microseconds(kPause)) << c.name;
            EXPECT_EQ(left, 0) << c.name;
        } else {
            EXPECT_GT(left, 0) << c.name;
            EXPECT_LE(left, kPause) << c.name;
        }
    }
}

} // namespace
