// The crash handler: a child that crashes on purpose leaves exactly one dump holding the signal,
// registers, a backtrace and the memory map, starts the notice, and still dies by its signal.
#include "ChildProcess.h"
#include "CrashClock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> listFolder(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        ::closedir(dir);
    }
    return names;
}

class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/corvyn-crash-XXXXXX";
        m_path = ::mkdtemp(pattern);
    }
    ~TempFolder() { std::system(("rm -rf '" + m_path + "'").c_str()); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

struct CrashCase {
    const char* kind;
    int signal;
    const char* signalName;
    const char* function; // a frame the backtrace must name
};

class CrashDump : public ::testing::TestWithParam<CrashCase> {};

TEST_P(CrashDump, LeavesOneDumpStartsTheNoticeAndDiesBySignal) {
    const CrashCase& c = GetParam();
    TempFolder temp;
    // Two missing levels: the handler creates them at crash time.
    const std::string dumpFolder = temp.path() + "/appdata/dump";
    const std::string marker = temp.path() + "/notice.txt";

    ChildProcess child;
    ASSERT_TRUE(child.start(CRASH_CHILD_EXE, {dumpFolder, c.kind, marker}, {{"PATH", "/usr/bin:/bin"}},
                            temp.path() + "/output.txt"));
    const std::optional<int> status = child.waitForExit(60000);
    ASSERT_TRUE(status.has_value()) << "the crashing child did not end";
    ASSERT_TRUE(WIFSIGNALED(*status)) << "exit code " << WEXITSTATUS(*status);
    EXPECT_EQ(WTERMSIG(*status), c.signal);

    const std::vector<std::string> dumps = listFolder(dumpFolder);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_TRUE(std::regex_match(dumps[0], std::regex(R"(\d{4}_\d{2}_\d{2}_\d{2}_\d{2}_\d{2}\.dmp)")))
        << dumps[0];

    const std::string dump = readWholeFile(dumpFolder + "/" + dumps[0]);
    EXPECT_NE(dump.find("signal: " + std::to_string(c.signal) + " " + c.signalName + "\n"), std::string::npos)
        << dump.substr(0, 400);
    EXPECT_NE(dump.find("fault address: 0x"), std::string::npos);
#if defined(__x86_64__)
    EXPECT_NE(dump.find("  rip 0x"), std::string::npos);
#endif
    const std::size_t backtrace = dump.find("backtrace:\n");
    const std::size_t maps = dump.find("memory map:\n");
    ASSERT_NE(backtrace, std::string::npos);
    ASSERT_NE(maps, std::string::npos);
    const std::string frames = dump.substr(backtrace, maps - backtrace);
    EXPECT_NE(frames.find(c.function), std::string::npos) << frames;
    // The map lists the program itself, and the dump was written to the end.
    EXPECT_NE(dump.find("crash_child", maps), std::string::npos);
    EXPECT_NE(dump.find("end of dump\n"), std::string::npos);

    EXPECT_TRUE(waitUntil([&] { return readWholeFile(marker) == "notice shown\n"; }, 30000))
        << "the notice process was not started";
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashDump,
                         ::testing::Values(CrashCase{"segv", SIGSEGV, "SIGSEGV", "crashOnPurpose"},
                                           CrashCase{"stack", SIGSEGV, "SIGSEGV", "overflowStack"},
                                           CrashCase{"thread_stack", SIGSEGV, "SIGSEGV", "overflowStack"},
                                           CrashCase{"abort", SIGABRT, "SIGABRT", "crashOnPurpose"},
                                           CrashCase{"fpe", SIGFPE, "SIGFPE", "crashOnPurpose"},
                                           CrashCase{"ill", SIGILL, "SIGILL", "crashOnPurpose"},
                                           CrashCase{"bus", SIGBUS, "SIGBUS", "crashOnPurpose"}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST(CrashDump, UnwritableFolderStillStartsTheNoticeAndDies) {
    TempFolder temp;
    const std::string blocker = temp.path() + "/file";
    std::system(("touch '" + blocker + "'").c_str());
    const std::string marker = temp.path() + "/notice.txt";
    ChildProcess child;
    ASSERT_TRUE(
        child.start(CRASH_CHILD_EXE, {blocker + "/dump", "segv", marker}, {}, temp.path() + "/out.txt"));
    const std::optional<int> status = child.waitForExit(60000);
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFSIGNALED(*status));
    EXPECT_EQ(WTERMSIG(*status), SIGSEGV);
    EXPECT_TRUE(waitUntil([&] { return fileExists(marker); }, 30000));
}

struct ClockCase {
    std::time_t utc;
    long offset;
    const char* expected;
};

TEST(CrashClock, FormatsLocalDateAndTimeWithoutTheLibrary) {
    const ClockCase cases[] = {
        {0, 0, "1970_01_01_00_00_00.dmp"},
        {1706706309, 0, "2024_01_31_13_05_09.dmp"},
        {1709251199, 0, "2024_02_29_23_59_59.dmp"},
        {1709251199, 1, "2024_03_01_00_00_00.dmp"},     // leap day rolls into March
        {1735691400, -3600, "2024_12_31_23_30_00.dmp"}, // west of UTC, back into the old year
        {951825600, 0, "2000_02_29_12_00_00.dmp"},      // 2000 is a leap year
        {4107542400 - 1, 0, "2100_02_28_23_59_59.dmp"}, // 2100 is not
        {946684799, 9 * 3600 + 1800, "2000_01_01_09_29_59.dmp"},
    };
    for (const ClockCase& c : cases) {
        char name[CrashClock::fileNameSize];
        ASSERT_TRUE(CrashClock::formatDumpFileName(c.utc, c.offset, name, sizeof(name)));
        EXPECT_STREQ(name, c.expected) << "utc " << c.utc << " offset " << c.offset;
    }
    char tooShort[CrashClock::fileNameSize - 1];
    EXPECT_FALSE(CrashClock::formatDumpFileName(0, 0, tooShort, sizeof(tooShort)));
}

TEST(CrashClock, OffsetMatchesTheLibrarysLocalTime) {
    // A zone half an hour off the hour, given as a rule so no zone database is needed.
    const struct PutBack {
        const char* before = std::getenv("TZ");
        std::string saved = before ? before : "";
        ~PutBack() {
            if (before)
                ::setenv("TZ", saved.c_str(), 1);
            else
                ::unsetenv("TZ");
            ::tzset();
        }
    } putBack;
    ::setenv("TZ", "XYZ-05:30", 1);
    ::tzset();
    EXPECT_EQ(CrashClock::currentUtcOffset(), 5 * 3600 + 1800);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char expected[64];
    std::strftime(expected, sizeof(expected), "%Y_%m_%d_%H_%M_%S.dmp", &local);
    char name[CrashClock::fileNameSize];
    ASSERT_TRUE(CrashClock::formatDumpFileName(now, CrashClock::currentUtcOffset(), name, sizeof(name)));
    EXPECT_STREQ(name, expected);
}

} // namespace
