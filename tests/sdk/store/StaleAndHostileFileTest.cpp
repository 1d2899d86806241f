// What a crash or a hostile hand leaves where the store reads: temporary files of killed writes,
// FIFOs and devices under a store's name, and damaged files asked for again and again.
#include "StoreTestFiles.h"

#include "ForkedCheck.h"

#include "store/AtomicFile.h"
#include "store/StoreDocument.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace storetest;

namespace {

int g_signalFd = -1;

// Half of the data goes out, then the writer dies as if killed.
ssize_t dieHalfWay(int fd, const void* data, size_t size) {
    ::write(fd, data, size / 2);
    ::raise(SIGKILL);
    return -1;
}

// Tells the test that the temporary file exists and is being written, then waits to be killed.
ssize_t hangAfterSignal(int, const void*, size_t) {
    char byte = 1;
    ::write(g_signalFd, &byte, 1);
    for (;;)
        ::pause();
}

// The address space the process holds now, in bytes; 0 when unknown.
rlim_t addressSpaceNow() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0)
            return rlim_t(std::stoull(line.substr(7))) << 10;
    return 0;
}

// The check runs in a child process with little memory and a few seconds: a reader that hangs
// or reads without end fails the test instead of holding or starving the machine. The bound is
// 512 MB more than the child holds when it starts: a sanitized build holds terabytes of address
// space for its shadow memory from the start.
void inBoundedChild(const std::function<void()>& check) {
    const rlim_t bound = addressSpaceNow() + (rlim_t(512) << 20);
    const int status = forked::run([&] {
        rlimit memory{bound, bound};
        ::setrlimit(RLIMIT_AS, &memory);
        ::alarm(5);
        check();
    });
    ASSERT_NE(status, -1);
    EXPECT_TRUE(WIFEXITED(status)) << "the reader hung or ran out of memory (signal "
                                   << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << ")";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the check failed (see above)";
}

std::vector<std::string> temporariesOf(const std::string& dir, const std::string& name) {
    std::vector<std::string> found;
    for (const auto& entry : listFolder(dir))
        if (entry.rfind(name + ".tmp-", 0) == 0 && entry.size() == name.size() + 11)
            found.push_back(entry);
    return found;
}

} // namespace

class StaleFileTest : public StoreTest {
protected:
    // A write to p killed between creating its temporary file and the rename, in a child process.
    void killedWrite(const std::string& p) {
        const int status = forked::run([&] {
            dravik::AtomicFile::setWriteHook(&dieHalfWay);
            CDravikXML_CreateProFileXmlParentNode(p.c_str(), "2", "Profile2", 0);
        });
        ASSERT_TRUE(status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
};

TEST_F(StaleFileTest, TemporaryFilesOfKilledWritesGoAtTheNextCheckOrRead) {
    const std::vector<std::string> others = {
        "layer.xml.tmp-abc",        // not the six characters a write adds
        "layer.xml.tmp-abcdef.bak", // ends otherwise
        "notes.tmp-abcdef",         // another program's
        "other.xml.tmp-abcdef",     // another store's, cleaned when that one is used
    };
    const std::pair<const char*, std::function<void(const std::string&)>> triggers[] = {
        {"check", [](const std::string& p) { EXPECT_EQ(CDravikXML_CheckStoreFile(p.c_str()), 0); }},
        {"read", [](const std::string& p) { EXPECT_EQ(profileNodes(p).size(), 1u); }},
    };
    for (const auto& [what, trigger] : triggers) {
        std::string p = makeProfileFile("layer.xml", {1});
        const std::string before = readFile(p);
        for (const auto& name : others)
            writeFile(path(name), "x");
        for (int i = 0; i < 3; ++i)
            killedWrite(p);
        ASSERT_EQ(temporariesOf(dir(), "layer.xml").size(), 3u) << what;

        dravik::StoreDocument::clearCache(); // as a new start of the program finds them
        trigger(p);
        EXPECT_TRUE(temporariesOf(dir(), "layer.xml").empty()) << what;
        for (const auto& name : others)
            EXPECT_TRUE(exists(path(name))) << what << ": " << name;
        EXPECT_EQ(readFile(p), before) << what;
        for (const auto& name : others)
            ::unlink(path(name).c_str());
    }
}

TEST_F(StaleFileTest, TemporaryFileOfARunningWriteIsKept) {
    std::string p = makeProfileFile("layer.xml", {1});
    const std::string before = readFile(p);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = forked::start([&] {
        g_signalFd = ready[1];
        dravik::AtomicFile::setWriteHook(&hangAfterSignal);
        CDravikXML_CreateProFileXmlParentNode(p.c_str(), "2", "Profile2", 0);
    });
    ASSERT_GE(writer, 0);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);

    dravik::StoreDocument::clearCache();
    EXPECT_EQ(CDravikXML_CheckStoreFile(p.c_str()), 0);
    EXPECT_EQ(temporariesOf(dir(), "layer.xml").size(), 1u) << "the other process is still writing it";

    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    EXPECT_EQ(CDravikXML_CheckStoreFile(p.c_str()), 0);
    EXPECT_TRUE(temporariesOf(dir(), "layer.xml").empty());
    EXPECT_EQ(readFile(p), before);
}

TEST_F(StaleFileTest, CleanUpDuringThisProcessOwnWriteLeavesTheWriteWhole) {
    std::string p = makeProfileFile("layer.xml", {1});
    static std::string target;
    target = p;
    dravik::AtomicFile::setWriteHook([](int fd, const void* data, size_t size) -> ssize_t {
        EXPECT_EQ(dravik::AtomicFile::removeStale(target), 0);
        return ::write(fd, data, size);
    });
    EXPECT_EQ(CDravikXML_CreateProFileXmlParentNode(p.c_str(), "2", "Profile2", 0), 0);
    dravik::AtomicFile::setWriteHook(nullptr);
    EXPECT_EQ(profileNodes(p).size(), 2u);
    EXPECT_EQ(listFolder(dir()), std::vector<std::string>{"layer.xml"});
}

class RefusedFileTest : public StoreTest {};

TEST_F(RefusedFileTest, FifosDevicesAndHugeFilesAreRefusedWithoutBlockingOrReadingThemWhole) {
    const std::string fifo = path("fifo.xml");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = path("zero.xml");
    ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
    const std::string huge = path("huge.xml");
    writeFile(huge, "<customLight><customLed index=\"0\"/><!--" + std::string(40u << 20, 'x') +
                        "--></customLight>");
    for (const std::string& p : {fifo, zero, huge, std::string("/dev/zero")}) {
        inBoundedChild([&] {
            EXPECT_EQ(CDravikXML_CheckStoreFile(p.c_str()), -1) << p;
            EXPECT_TRUE(profileNodes(p).empty()) << p;
            EXPECT_TRUE(macroNodes(p).empty()) << p;
            std::list<customLightDataInfo> keys;
            EXPECT_EQ(CDravikXML_XmlCustomLightInfoSelectAll(p.c_str(), "0", &keys), -1) << p;
            std::string other = path("import-target.xml");
            EXPECT_FALSE(CDravikXML_ProFileImport(other.c_str(), p.c_str(), "1")) << p;
        });
    }
}

TEST_F(RefusedFileTest, AFailedParseIsRememberedWhileTheFileIsUnchanged) {
    const std::string valid = "<dravikStore version=\"1\"><profile index=\"1\" name=\"P\"/></dravikStore>";
    const std::string damaged = "<dravikStore version=\"1\"><profile index=\"1\" name=\"P\"/></dravik";
    std::string p = path("layer.xml");
    writeFile(p, damaged + std::string(valid.size() - damaged.size(), ' '));
    EXPECT_EQ(CDravikXML_CheckStoreFile(p.c_str()), -1);
    struct stat seen {};
    ASSERT_EQ(::stat(p.c_str(), &seen), 0);

    // The same file, same size and time, with other bytes: what was decided stands without a read.
    int fd = ::open(p.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, valid.data(), valid.size(), 0), ssize_t(valid.size()));
    const timespec times[2] = {seen.st_atim, seen.st_mtim};
    ASSERT_EQ(::futimens(fd, times), 0);
    ::close(fd);
    EXPECT_EQ(CDravikXML_CheckStoreFile(p.c_str()), -1);
    EXPECT_TRUE(profileNodes(p).empty());

    // A change the file's time shows is read again.
    const timespec later[2] = {seen.st_atim, {seen.st_mtim.tv_sec + 1, seen.st_mtim.tv_nsec}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), later, 0), 0);
    EXPECT_EQ(CDravikXML_CheckStoreFile(p.c_str()), 0);
    EXPECT_EQ(profileNodes(p).size(), 1u);
}
