// The waits every test leans on: a wait ends on the answer its question last gave and asks no more
// (a question that counts, or compares with what it saw the time before, would answer otherwise),
// a step is done before each question, and a variable set for a while is put back as it was.
#include "ScopedEnv.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(Waits, AConditionSeenTrueIsTheAnswerAndIsNotAskedAgain) {
    const struct {
        const char* what;
        int trueOnAsking; // 0: never
        bool expected;
    } cases[] = {
        {"true at once", 1, true}, {"true on the third asking only", 3, true}, {"never true", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int asked = 0;
        // True on exactly one asking, as a question that compares with its last answer may be.
        const auto once = [&] { return ++asked == c.trueOnAsking; };
        EXPECT_EQ(waitUntil(once, c.trueOnAsking == 0 ? 100 : 20000, 1), c.expected);
        if (c.expected) {
            EXPECT_EQ(asked, c.trueOnAsking) << "asked again after it held";
        }
        int steps = 0;
        asked = 0;
        EXPECT_EQ(stepUntil([&] { ++steps; }, once, c.trueOnAsking == 0 ? 100 : 20000, 1), c.expected);
        EXPECT_EQ(steps, asked) << "one step before each asking";
        if (c.expected) {
            EXPECT_EQ(asked, c.trueOnAsking);
        }
    }
}

TEST(Waits, ASetVariableIsPutBackAsItWas) {
    ::setenv("CORVYN_WAITS_TEST", "before", 1);
    {
        const ScopedEnv changed("CORVYN_WAITS_TEST", "during");
        EXPECT_STREQ(std::getenv("CORVYN_WAITS_TEST"), "during");
        const ScopedEnv removed("CORVYN_WAITS_TEST", nullptr);
        EXPECT_EQ(std::getenv("CORVYN_WAITS_TEST"), nullptr);
    }
    EXPECT_STREQ(std::getenv("CORVYN_WAITS_TEST"), "before");
    ::unsetenv("CORVYN_WAITS_TEST");
    {
        const ScopedEnv kept("CORVYN_WAITS_TEST");
        kept.set("during");
        EXPECT_STREQ(std::getenv("CORVYN_WAITS_TEST"), "during");
    }
    EXPECT_EQ(std::getenv("CORVYN_WAITS_TEST"), nullptr) << "a variable that was not there is removed";
}

} // namespace
