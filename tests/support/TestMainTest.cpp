// The entry point's check that every test leaves the folders later tests run in as it found them:
// a test program with a test that leaves TMPDIR, XDG_RUNTIME_DIR, CORVYN_SIM_DIR or the working
// folder changed fails, and says so on that test's own line and in its summary, not OK and PASSED;
// the tests after it run with the folder put back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct ChildRun {
    int exitCode = -1;
    std::string output;
};

// The program of leaking tests (LeakingTests.cpp) with the filter given, its output and errors as one.
ChildRun runLeakingTests(const std::string& filter) {
    ChildRun run;
    const std::string command =
        std::string("'") + CORVYN_LEAKING_TESTS + "' --gtest_filter='" + filter + "' --gtest_color=no 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(TestMain, ATestThatLeavesAFolderChangedFailsAndIsReportedFailed) {
    const struct {
        const char* test;
        const char* left; // empty: leaves nothing
    } cases[] = {{"Nothing", ""},
                 {"TemporaryFolder", "TMPDIR"},
                 {"RuntimeFolder", "XDG_RUNTIME_DIR"},
                 {"SoftwareKeyboardFolder", "CORVYN_SIM_DIR"},
                 {"WorkingFolder", "the working folder"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.test);
        const std::string name = std::string("Leaks.") + c.test;
        const ChildRun run = runLeakingTests(name);
        if (*c.left == '\0') {
            EXPECT_EQ(run.exitCode, 0) << run.output;
            EXPECT_NE(run.output.find("[       OK ] " + name), std::string::npos) << run.output;
            EXPECT_NE(run.output.find("[  PASSED  ] 1 test."), std::string::npos) << run.output;
            continue;
        }
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(std::string("left ") + c.left + " changed"), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("[  FAILED  ] " + name + " ("), std::string::npos)
            << "the leaking test's own line says failed\n"
            << run.output;
        EXPECT_NE(run.output.find("[  FAILED  ] 1 test, listed below"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("[       OK ]"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("[  PASSED  ] 0 tests."), std::string::npos) << run.output;
        // A test after it runs with the folder put back.
        const ChildRun after = runLeakingTests(name + ":Leaks.PutBack");
        EXPECT_NE(after.output.find("[       OK ] Leaks.PutBack"), std::string::npos) << after.output;
    }
}

} // namespace
