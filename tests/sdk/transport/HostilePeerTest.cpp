// What others can put into the software-keyboard folder must never hold the caller: descriptors
// that are FIFOs, devices, folders or huge files, and keyboards that never take a connection; a
// folder others may write to, or an entry in it that is not the user's, is not used at all; and
// the firmware transfer handed such a file as its image, or a progress callback that throws.
#include "FakeSimDevice.h"
#include "ScopedSimDir.h"
#include "dravik_sdk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <list>
#include <new>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace corvyn::test;

namespace {

using Clock = std::chrono::steady_clock;

// A hang would hold the test until its time runs out: wait a few seconds, then release whatever
// blocks (the caller's release step) and report how long the call took.
template <typename Fn, typename Release>
auto boundedCall(Fn fn, Release release, double& seconds) -> decltype(fn()) {
    const auto start = Clock::now();
    auto pending = std::async(std::launch::async, fn);
    if (pending.wait_for(std::chrono::seconds(5)) != std::future_status::ready)
        release();
    auto result = pending.get();
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

// Opening a FIFO for writing without blocking succeeds only while a reader waits on it; the
// reader then sees the end of its data at once.
void releaseFifo(const std::string& fifo) {
    int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

// A keyboard that listens but never accepts, with its queue of pending connections already full.
class NeverAccepting {
public:
    NeverAccepting(const std::string& dir, const std::string& name)
        : socketPath_(dir + "/" + name + ".sock") {
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, socketPath_.c_str(), sizeof addr.sun_path - 1);
        listener_ = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(::listen(listener_, 0), 0);
        for (int i = 0; i < 8; ++i) {
            int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK, 0);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
                ::close(fd);
                break;
            }
            queued_.push_back(fd);
        }
        EXPECT_FALSE(queued_.empty());
    }
    ~NeverAccepting() {
        close();
        for (int fd : queued_)
            ::close(fd);
        ::unlink(socketPath_.c_str());
    }
    // Closing the listener wakes a caller stuck in connect().
    void close() {
        if (listener_ >= 0)
            ::close(listener_);
        listener_ = -1;
    }

private:
    std::string socketPath_;
    int listener_ = -1;
    std::vector<int> queued_;
};

std::list<std::string> listedPaths() {
    std::list<std::string> paths;
    CDravikHid_GetHidInfoList(&paths);
    return paths;
}

} // namespace

TEST(HostileSimFolder, DescriptorsThatAreNotSmallRegularFilesAreSkippedWithoutBlocking) {
    ScopedSimDir dir;
    FakeSimDevice good(dir.path(), "good");
    ASSERT_TRUE(good.plug());
    const std::string fifo = dir.path() + "/fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", (dir.path() + "/zero.json").c_str()), 0);
    ASSERT_EQ(::mkdir((dir.path() + "/folder.json").c_str(), 0700), 0);
    // A valid descriptor padded far past any real one.
    writeDescriptor(dir.path(), "huge", descriptorJson(FakeIds{}) + std::string(1 << 20, ' '));

    double seconds = 0;
    const std::list<std::string> paths = boundedCall(
        listedPaths, [&] { releaseFifo(fifo); }, seconds);
    EXPECT_LT(seconds, 2.0) << "enumeration waited on the FIFO";
    EXPECT_EQ(paths, std::list<std::string>{"sim:good"});

    hidStu hid{};
    firmwareStu firmware{};
    for (const char* path : {"sim:fifo", "sim:zero", "sim:folder", "sim:huge"}) {
        bool described =
            boundedCall([&] { return CDravikHid_GetHidAndFirmwareInfoStu(path, &hid, &firmware); },
                        [&] { releaseFifo(fifo); }, seconds);
        EXPECT_FALSE(described) << path;
        EXPECT_LT(seconds, 2.0) << path;
    }
}

TEST(HostileSimFolder, KeyboardThatNeverAcceptsIsGivenUpQuickly) {
    ScopedSimDir dir;
    NeverAccepting stuck(dir.path(), "stuck");
    writeDescriptor(dir.path(), "stuck", descriptorJson(FakeIds{}));
    FakeSimDevice good(dir.path(), "good");
    ASSERT_TRUE(good.plug());

    double seconds = 0;
    const int handle =
        boundedCall([] { return CDravikHid_OpenPath("sim:stuck"); }, [&] { stuck.close(); }, seconds);
    EXPECT_LE(handle, 0);
    EXPECT_LT(seconds, 2.0) << "opening waited for the keyboard to accept";

    // The next keyboard is served as usual.
    const int other = CDravikHid_OpenPath("sim:good");
    ASSERT_GT(other, 0);
    unsigned char report[64] = {0x05};
    EXPECT_EQ(CDravikHid_HidWriteBuff(other, report, "sim:good"), 64);
    unsigned char answer[64] = {};
    EXPECT_EQ(CDravikHid_HidReadBuff(other, answer), 64);
    EXPECT_EQ(answer[0], 0x05);
    CDravikHid_Close(other);
}

namespace {

// Whether the start-up scan lists the keyboard and a connection to it can be made.
struct Seen {
    bool listed = false;
    bool opened = false;
};

Seen seen(const std::string& path) {
    Seen result;
    for (const std::string& listed : listedPaths())
        result.listed |= listed == path;
    const int handle = CDravikHid_OpenPath(path.c_str());
    result.opened = handle > 0;
    if (handle > 0)
        CDravikHid_Close(handle);
    return result;
}

// "Another user" is faked by giving the file away, which only root may do.
constexpr uid_t kOtherUser = 65534;

} // namespace

TEST(HostileSimFolder, AFolderOthersMayWriteToIsNotUsedAtStartUp) {
    struct Case {
        const char* what;
        bool needsRoot;
        std::function<void(const std::string& dir)> spoil;
        std::function<void(const std::string& dir)> mend;
    } cases[] = {
        {"open to everyone (0777)", false, [](const std::string& d) { ::chmod(d.c_str(), 0777); },
         [](const std::string& d) { ::chmod(d.c_str(), 0700); }},
        {"open to the group (0770)", false, [](const std::string& d) { ::chmod(d.c_str(), 0770); },
         [](const std::string& d) { ::chmod(d.c_str(), 0700); }},
        {"another user's, mode 0700", true,
         [](const std::string& d) { ASSERT_EQ(::chown(d.c_str(), kOtherUser, kOtherUser), 0); },
         [](const std::string& d) { ASSERT_EQ(::chown(d.c_str(), getuid(), getgid()), 0); }},
        {"another user's, mode 0777", true,
         [](const std::string& d) {
             ASSERT_EQ(::chown(d.c_str(), kOtherUser, kOtherUser), 0);
             ::chmod(d.c_str(), 0777);
         },
         [](const std::string& d) {
             ASSERT_EQ(::chown(d.c_str(), getuid(), getgid()), 0);
             ::chmod(d.c_str(), 0700);
         }},
    };
    ScopedSimDir dir;
    FakeSimDevice kb(dir.path(), "kb");
    ASSERT_TRUE(kb.plug());
    ASSERT_TRUE(seen("sim:kb").listed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && getuid() != 0) {
            std::printf("[ SKIPPED  ] %s: needs root to give the folder away\n", c.what);
            continue;
        }
        c.spoil(dir.path());
        const Seen spoiled = seen("sim:kb");
        EXPECT_FALSE(spoiled.listed);
        EXPECT_FALSE(spoiled.opened);
        // The same keyboard is found again once the folder is the user's alone.
        c.mend(dir.path());
        const Seen mended = seen("sim:kb");
        EXPECT_TRUE(mended.listed);
        EXPECT_TRUE(mended.opened);
    }
}

TEST(HostileSimFolder, AFolderThatIsALinkIsNotUsed) {
    ScopedSimDir real;
    FakeSimDevice kb(real.path(), "kb");
    ASSERT_TRUE(kb.plug());
    const std::string link = real.path() + "-link";
    ASSERT_EQ(::symlink(real.path().c_str(), link.c_str()), 0);
    setenv("CORVYN_SIM_DIR", link.c_str(), 1);
    const Seen throughLink = seen("sim:kb");
    ::unlink(link.c_str());
    EXPECT_FALSE(throughLink.listed);
    EXPECT_FALSE(throughLink.opened);
}

TEST(HostileSimFolder, EntriesThatAreNotTheUsersAreSkipped) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to give a file away";
    ScopedSimDir dir;
    FakeSimDevice kb(dir.path(), "kb");
    ASSERT_TRUE(kb.plug());
    const std::string descriptor = dir.path() + "/kb.json";
    const std::string socket = dir.path() + "/kb.sock";

    ASSERT_EQ(::lchown(descriptor.c_str(), kOtherUser, kOtherUser), 0);
    const Seen foreignDescriptor = seen("sim:kb");
    EXPECT_FALSE(foreignDescriptor.listed);
    hidStu hid{};
    firmwareStu firmware{};
    EXPECT_FALSE(CDravikHid_GetHidAndFirmwareInfoStu("sim:kb", &hid, &firmware));
    ASSERT_EQ(::lchown(descriptor.c_str(), getuid(), getgid()), 0);

    ASSERT_EQ(::lchown(socket.c_str(), kOtherUser, kOtherUser), 0);
    EXPECT_FALSE(seen("sim:kb").opened) << "a socket of another user's was connected to";
    ASSERT_EQ(::lchown(socket.c_str(), getuid(), getgid()), 0);

    const Seen own = seen("sim:kb");
    EXPECT_TRUE(own.listed);
    EXPECT_TRUE(own.opened);
}

namespace {

// A bootloader that takes every report: answers command + 1 with status ok.
FakeSimDevice::Responder acceptingBootloader() {
    return [](const Report& request) {
        Report answer{};
        answer[0] = 1;
        answer[1] = static_cast<unsigned char>(request[1] + 1);
        return std::optional<Report>(answer);
    };
}

std::string writeImage(const std::string& path, std::size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    const std::string bytes(size, '\x5a');
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

} // namespace

TEST(HostileFirmwareImage, ImagesThatAreNotSmallRegularFilesAreRefusedBeforeAnythingIsSent) {
    ScopedSimDir dir;
    FakeSimDevice bootloader(dir.path(), "boot", FakeIds{}, acceptingBootloader());
    ASSERT_TRUE(bootloader.plug());
    const int handle = CDravikHid_OpenPath(bootloader.path().c_str());
    ASSERT_GT(handle, 0);
    const std::string fifo = dir.path() + "/image.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = dir.path() + "/image.folder";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string big = writeImage(dir.path() + "/big.bin", 4097);
    const std::string empty = writeImage(dir.path() + "/empty.bin", 0);

    for (const std::string& image : {fifo, folder, big, empty, dir.path() + "/missing.bin"}) {
        double seconds = 0;
        const int result = boundedCall(
            [&] { return CDravikHid_FirmwareUpgrade(handle, image.c_str(), 4096, 0, 0, nullptr); },
            [&] { releaseFifo(fifo); }, seconds);
        EXPECT_EQ(result, -1) << image;
        EXPECT_LT(seconds, 2.0) << image << ": waited on the file";
    }
    EXPECT_EQ(bootloader.received(), 0);
    CDravikHid_Close(handle);
}

TEST(HostileFirmwareImage, AProgressCallbackThatThrowsFailsTheTransferInsteadOfEscaping) {
    ScopedSimDir dir;
    FakeSimDevice bootloader(dir.path(), "boot", FakeIds{}, acceptingBootloader());
    ASSERT_TRUE(bootloader.plug());
    const int handle = CDravikHid_OpenPath(bootloader.path().c_str());
    ASSERT_GT(handle, 0);
    const std::string image = writeImage(dir.path() + "/fw.bin", 200);

    static int calls = 0;
    calls = 0;
    int result = 0;
    // The exception must not reach the caller: it would cross a C call and end the program.
    EXPECT_NO_THROW(result = CDravikHid_FirmwareUpgrade(handle, image.c_str(), 4096, 0, 0, [](int, int) {
                        ++calls;
                        throw std::bad_alloc();
                    }));
    EXPECT_EQ(result, -1);
    EXPECT_EQ(calls, 1) << "the transfer stops at the first failure";

    // The same image with a callback that behaves goes through.
    EXPECT_EQ(CDravikHid_FirmwareUpgrade(handle, image.c_str(), 4096, 0, 0, [](int, int) { ++calls; }), 0);
    CDravikHid_Close(handle);
}
