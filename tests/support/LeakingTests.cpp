// A test program whose tests each leave one of the folders every test must put back changed, and
// one that leaves everything as it found it; the entry point's check is tested by running it
// (TestMainTest.cpp). Not a test of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace {

TEST(Leaks, Nothing) {
    SUCCEED();
}

TEST(Leaks, TemporaryFolder) {
    ::setenv("TMPDIR", "/nonexistent/left-by-a-test", 1);
}

TEST(Leaks, RuntimeFolder) {
    ::setenv("XDG_RUNTIME_DIR", "/nonexistent/left-by-a-test", 1);
}

TEST(Leaks, SoftwareKeyboardFolder) {
    ::setenv("CORVYN_SIM_DIR", "/nonexistent/left-by-a-test", 1);
}

TEST(Leaks, WorkingFolder) {
    ASSERT_EQ(::chdir("/"), 0);
}

// Run after a leaking one: what it left was put back before it began.
TEST(Leaks, PutBack) {
    EXPECT_STRNE(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "", "/nonexistent/left-by-a-test");
    EXPECT_STRNE(std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "",
                 "/nonexistent/left-by-a-test");
    EXPECT_EQ(std::getenv("CORVYN_SIM_DIR"), nullptr);
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_STRNE(cwd, "/");
}

} // namespace
