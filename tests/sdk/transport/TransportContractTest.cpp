// The transport contract, run against both backends: every kind of keyboard the sim backend can
// reach, and hidapi, which without a supported keyboard attached still shows that nothing absent
// opens or is listed.
#include "ContractDevice.h"
#include "ScopedSimDir.h"
#include "dravik_sdk.h"

#include <gtest/gtest.h>
#include <hidapi.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <list>
#include <memory>
#include <string>
#include <thread>

using namespace corvyn::test;
using namespace std::chrono_literals;

namespace {

constexpr auto kGenerous = 20s;

// Polls a non-blocking handle until the device's answer arrives; other reports are skipped.
bool awaitAnswer(int handle, const ContractDevice& device, Report* got = nullptr) {
    auto deadline = std::chrono::steady_clock::now() + kGenerous;
    Report buf{};
    while (std::chrono::steady_clock::now() < deadline) {
        int n = CDravikHid_HidReadBuff(handle, buf.data());
        if (n < 0)
            return false;
        if (n > 0 && device.isAnswer(buf)) {
            if (got)
                *got = buf;
            return true;
        }
        if (n == 0)
            std::this_thread::sleep_for(1ms);
    }
    return false;
}

class TransportContract : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        device_ = makeContractDevice(GetParam());
        if (!device_)
            GTEST_SKIP() << GetParam() << " is not built";
        present_ = device_->plug(dir_.path());
        if (!present_) {
            ASSERT_FALSE(device_->absentReason().empty()) << GetParam() << " could not be plugged";
        }
    }
    void TearDown() override {
        if (device_ && present_)
            device_->unplug();
    }

    ScopedSimDir dir_;
    std::unique_ptr<ContractDevice> device_;
    bool present_ = false;
};

TEST_P(TransportContract, AnAbsentDeviceIsNeitherOpenedNorDescribedNorListed) {
    const std::string absent = device_->absentPath();
    EXPECT_EQ(CDravikHid_OpenPath(absent.c_str()), 0);
    hidStu hid;
    firmwareStu fw;
    EXPECT_FALSE(CDravikHid_GetHidAndFirmwareInfoStu(absent.c_str(), &hid, &fw));
    std::list<std::string> paths;
    CDravikHid_GetHidInfoList(&paths);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), absent), 0);
    if (present_) {
        EXPECT_EQ(std::count(paths.begin(), paths.end(), device_->path()), 1) << "the device is listed once";
    }
}

TEST_P(TransportContract, OpensReadsNothingWhenIdleAndCompletesARoundTrip) {
    if (!present_) {
        GTEST_SKIP() << device_->absentReason();
    }
    int handle = CDravikHid_OpenPath(device_->path().c_str());
    ASSERT_GT(handle, 0);
    ASSERT_EQ(CDravikHid_SetNonblocking(handle, 1), 0);

    // Nothing was asked yet: a non-blocking read returns at once with nothing. (The software
    // keyboard may speak first only when asked to.)
    Report buf{};
    auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(CDravikHid_HidReadBuff(handle, buf.data()), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);

    Report request = device_->request();
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(CDravikHid_HidWriteBuff(handle, request.data(), device_->path().c_str()), 64) << round;
        EXPECT_TRUE(awaitAnswer(handle, *device_)) << "round " << round;
    }
    EXPECT_EQ(CDravikHid_Close(handle), 0);
    EXPECT_EQ(CDravikHid_HidReadBuff(handle, buf.data()), -1) << "a closed handle stays closed";
}

TEST_P(TransportContract, DescribesTheKeyboardWhileItIsOpen) {
    if (!present_) {
        GTEST_SKIP() << device_->absentReason();
    }
    hidStu hid;
    firmwareStu fw;
    ASSERT_TRUE(CDravikHid_GetHidAndFirmwareInfoStu(device_->path().c_str(), &hid, &fw));
    EXPECT_EQ(std::string(hid.hidName), device_->model());
    EXPECT_STREQ(hid.hidPath, device_->path().c_str());
    if (device_->canUnplug()) {
        EXPECT_EQ(hid.hidUsbOrDongle, 0) << "the test keyboards are wired";
    }
    EXPECT_EQ(std::string(fw.model), device_->model()) << "field 5 of the identity text names the model";

    int handle = CDravikHid_OpenPath(device_->path().c_str());
    ASSERT_GT(handle, 0);
    CDravikHid_SetNonblocking(handle, 1);
    Report request = device_->request();
    ASSERT_EQ(CDravikHid_HidWriteBuff(handle, request.data(), nullptr), 64);
    firmwareStu again;
    ASSERT_TRUE(CDravikHid_GetHidAndFirmwareInfoStu(device_->path().c_str(), &hid, &again));
    EXPECT_EQ(std::string(again.identityText), std::string(fw.identityText));
    EXPECT_TRUE(awaitAnswer(handle, *device_)) << "describing the keyboard took no answer away";
    CDravikHid_Close(handle);
}

TEST_P(TransportContract, UnplugMidStreamFailsReadsAndWritesWithoutHanging) {
    if (!present_ || !device_->canUnplug()) {
        GTEST_SKIP() << "needs a keyboard the test can pull out";
    }
    int handle = CDravikHid_OpenPath(device_->path().c_str());
    ASSERT_GT(handle, 0);
    CDravikHid_SetNonblocking(handle, 1);

    std::promise<void> streaming;
    auto worker = std::async(std::launch::async, [&] {
        Report request = device_->request();
        Report buf{};
        bool signalled = false;
        int readResult = 0, writeResult = 0;
        auto deadline = std::chrono::steady_clock::now() + kGenerous;
        // Keep the turns going as a worker does until both directions have failed.
        while (std::chrono::steady_clock::now() < deadline && (readResult >= 0 || writeResult >= 0)) {
            writeResult = CDravikHid_HidWriteBuff(handle, request.data(), nullptr);
            readResult = CDravikHid_HidReadBuff(handle, buf.data());
            if (!signalled && readResult > 0) {
                streaming.set_value();
                signalled = true;
            }
            std::this_thread::sleep_for(200us);
        }
        if (!signalled)
            streaming.set_value();
        return std::make_pair(readResult, writeResult);
    });
    ASSERT_EQ(streaming.get_future().wait_for(kGenerous), std::future_status::ready);
    device_->unplug();
    ASSERT_EQ(worker.wait_for(kGenerous), std::future_status::ready) << "I/O hung after unplug";
    auto [readResult, writeResult] = worker.get();
    EXPECT_EQ(readResult, -1);
    EXPECT_EQ(writeResult, -1);

    hidStu hid;
    firmwareStu fw;
    EXPECT_FALSE(CDravikHid_GetHidAndFirmwareInfoStu(device_->path().c_str(), &hid, &fw))
        << "an unplugged keyboard is not described from the cache of its still-open handle";
    std::list<std::string> paths;
    CDravikHid_GetHidInfoList(&paths);
    EXPECT_TRUE(paths.empty());
    EXPECT_EQ(CDravikHid_Close(handle), 0);
    EXPECT_EQ(CDravikHid_OpenPath(device_->path().c_str()), 0) << "opening an unplugged keyboard fails";
}

TEST_P(TransportContract, BlockingReadReturnsWhenTheKeyboardVanishes) {
    if (!present_ || !device_->canUnplug()) {
        GTEST_SKIP() << "needs a keyboard the test can pull out";
    }
    int handle = CDravikHid_OpenPath(device_->path().c_str());
    ASSERT_GT(handle, 0);
    auto reader = std::async(std::launch::async, [&] {
        Report buf{};
        int n;
        // Answers the software keyboard may send on its own are read past.
        while ((n = CDravikHid_HidReadBuff(handle, buf.data())) > 0) {
        }
        return n;
    });
    std::this_thread::sleep_for(50ms);
    device_->unplug();
    ASSERT_EQ(reader.wait_for(kGenerous), std::future_status::ready) << "blocking read hung after unplug";
    EXPECT_EQ(reader.get(), -1);
    CDravikHid_Close(handle);
}

TEST_P(TransportContract, AWaitEndsOnAReportOnAWakeUpOrOnTime) {
    if (!present_) {
        GTEST_SKIP() << device_->absentReason();
    }
    int handle = CDravikHid_OpenPath(device_->path().c_str());
    ASSERT_GT(handle, 0);
    ASSERT_EQ(CDravikHid_SetNonblocking(handle, 1), 0);
    using Clock = std::chrono::steady_clock;

    // Nothing to read: the whole time is slept, not spun away.
    auto before = Clock::now();
    EXPECT_EQ(CDravikHid_HidWaitForReport(handle, 60), 0);
    EXPECT_GE(Clock::now() - before, 50ms);

    // A wake-up given before the wait is kept for it; it is used up by that wait.
    ASSERT_EQ(CDravikHid_HidWakeWaiter(handle), 0);
    ASSERT_EQ(CDravikHid_HidWakeWaiter(handle), 0);
    before = Clock::now();
    EXPECT_EQ(CDravikHid_HidWaitForReport(handle, 10000), 0);
    EXPECT_LT(Clock::now() - before, 5s);
    before = Clock::now();
    EXPECT_EQ(CDravikHid_HidWaitForReport(handle, 60), 0);
    EXPECT_GE(Clock::now() - before, 50ms) << "two wake-ups end one wait";

    // A wake-up from another thread ends a wait without limit.
    auto waiter = std::async(std::launch::async, [&] { return CDravikHid_HidWaitForReport(handle, -1); });
    std::this_thread::sleep_for(30ms);
    ASSERT_EQ(CDravikHid_HidWakeWaiter(handle), 0);
    ASSERT_EQ(waiter.wait_for(kGenerous), std::future_status::ready);
    EXPECT_EQ(waiter.get(), 0);

    // The keyboard's answer ends the wait and is there to read.
    Report request = device_->request();
    ASSERT_EQ(CDravikHid_HidWriteBuff(handle, request.data(), nullptr), 64);
    before = Clock::now();
    EXPECT_EQ(CDravikHid_HidWaitForReport(handle, 10000), 1);
    EXPECT_LT(Clock::now() - before, 5s);
    EXPECT_TRUE(awaitAnswer(handle, *device_));

    // Closing the handle ends a wait on it.
    waiter = std::async(std::launch::async, [&] { return CDravikHid_HidWaitForReport(handle, -1); });
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(CDravikHid_Close(handle), 0);
    ASSERT_EQ(waiter.wait_for(kGenerous), std::future_status::ready) << "a close left its waiter asleep";
    EXPECT_EQ(CDravikHid_HidWaitForReport(handle, 0), -1) << "a closed handle";
    EXPECT_EQ(CDravikHid_HidWakeWaiter(handle), -1);
}

TEST_P(TransportContract, APauseEndsEarlyOnlyForAReport) {
    if (!present_) {
        GTEST_SKIP() << device_->absentReason();
    }
    int handle = CDravikHid_OpenPath(device_->path().c_str());
    ASSERT_GT(handle, 0);
    ASSERT_EQ(CDravikHid_SetNonblocking(handle, 1), 0);
    highPrecisionTimerStu timer{};
    ASSERT_EQ(CDravikHid_highPrecisionTimerInit(&timer), 0);
    using Clock = std::chrono::steady_clock;
    constexpr int kSixtyMs = 60000;

    // Nothing to read: the whole pause, slept.
    int left = -1;
    auto before = Clock::now();
    EXPECT_EQ(CDravikHid_highPrecisionTimerRuningUntilReport(handle, kSixtyMs, timer, &left), 0);
    EXPECT_GE(Clock::now() - before, 55ms);
    EXPECT_EQ(left, 0);

    // A queued report's wake-up does not cut the pause short and is kept for the next wait.
    ASSERT_EQ(CDravikHid_HidWakeWaiter(handle), 0);
    before = Clock::now();
    EXPECT_EQ(CDravikHid_highPrecisionTimerRuningUntilReport(handle, kSixtyMs, timer, nullptr), 0);
    EXPECT_GE(Clock::now() - before, 55ms);
    before = Clock::now();
    EXPECT_EQ(CDravikHid_HidWaitForReport(handle, 10000), 0);
    EXPECT_LT(Clock::now() - before, 5s) << "the wake-up was lost";

    // The keyboard's answer ends the pause, tells what is left of it and is there to read.
    Report request = device_->request();
    ASSERT_EQ(CDravikHid_HidWriteBuff(handle, request.data(), nullptr), 64);
    before = Clock::now();
    EXPECT_EQ(CDravikHid_highPrecisionTimerRuningUntilReport(handle, 1000000, timer, &left), 1);
    const auto waited = Clock::now() - before;
    EXPECT_GT(left, 0);
    EXPECT_LE(std::chrono::microseconds(left), 1s - waited + 1ms);
    EXPECT_TRUE(awaitAnswer(handle, *device_));

    // A closed handle still gets its pause, so a caller's loop never spins.
    EXPECT_EQ(CDravikHid_Close(handle), 0);
    before = Clock::now();
    EXPECT_EQ(CDravikHid_highPrecisionTimerRuningUntilReport(handle, kSixtyMs, timer, &left), -1);
    EXPECT_GE(Clock::now() - before, 55ms);
}

TEST_P(TransportContract, AVanishedKeyboardIsNotWaitedOnForEver) {
    if (!present_ || !device_->canUnplug()) {
        GTEST_SKIP() << "needs a keyboard the test can pull out";
    }
    int handle = CDravikHid_OpenPath(device_->path().c_str());
    ASSERT_GT(handle, 0);
    CDravikHid_SetNonblocking(handle, 1);
    device_->unplug();
    // The first wait sees the hang-up so the caller reads and learns the keyboard is gone; after
    // that the wait sleeps its time instead of waking at once for ever.
    EXPECT_EQ(CDravikHid_HidWaitForReport(handle, 10000), 1);
    Report buf{};
    EXPECT_EQ(CDravikHid_HidReadBuff(handle, buf.data()), -1);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(CDravikHid_HidWaitForReport(handle, 60), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - before, 50ms);
    CDravikHid_Close(handle);
}

INSTANTIATE_TEST_SUITE_P(Backends, TransportContract, ::testing::Values("fake", "simkbd", "hidapi"),
                         [](const auto& info) { return info.param; });

TEST(TransportFailures, OpeningWhatIsNotThereReturnsZero) {
    ScopedSimDir dir;
    const std::string tooLong = "sim:" + std::string(260, 'a');
    const char* paths[] = {"",
                           "sim:",
                           "sim:absent",
                           "sim:../../tmp/x",
                           "sim:.hidden",
                           "/dev/hidraw-bogus",
                           "/nonexistent/hidraw0",
                           tooLong.c_str()};
    EXPECT_EQ(CDravikHid_OpenPath(nullptr), 0);
    for (const char* p : paths)
        EXPECT_EQ(CDravikHid_OpenPath(p), 0) << p;
}

TEST(TransportFailures, UnknownHandlesAndMissingBuffersFail) {
    unsigned char buf[64] = {1};
    for (int handle : {0, -1, 999999}) {
        EXPECT_EQ(CDravikHid_HidReadBuff(handle, buf), -1) << handle;
        EXPECT_EQ(CDravikHid_HidWriteBuff(handle, buf, "x"), -1) << handle;
        EXPECT_EQ(CDravikHid_SetNonblocking(handle, 1), -1) << handle;
        EXPECT_EQ(CDravikHid_Close(handle), -1) << handle;
    }
    ScopedSimDir dir;
    FakeSimDevice device(dir.path(), "k");
    ASSERT_TRUE(device.plug());
    int handle = CDravikHid_OpenPath(device.path().c_str());
    ASSERT_GT(handle, 0);
    EXPECT_EQ(CDravikHid_HidReadBuff(handle, nullptr), -1);
    EXPECT_EQ(CDravikHid_HidWriteBuff(handle, nullptr, nullptr), -1);
    EXPECT_EQ(CDravikHid_Close(handle), 0);
    EXPECT_EQ(CDravikHid_Close(handle), -1) << "closing twice";
}

TEST(TransportHandles, AreNeverReusedAndEachReachesItsOwnDevice) {
    ScopedSimDir dir;
    FakeSimDevice a(dir.path(), "a", {}, [](const Report& r) {
        Report out = r;
        out[2] = 'A';
        return std::optional<Report>(out);
    });
    FakeSimDevice b(dir.path(), "b", {}, [](const Report& r) {
        Report out = r;
        out[2] = 'B';
        return std::optional<Report>(out);
    });
    ASSERT_TRUE(a.plug());
    ASSERT_TRUE(b.plug());
    int ha = CDravikHid_OpenPath("sim:a");
    ASSERT_GT(ha, 0);
    CDravikHid_Close(ha);
    int ha2 = CDravikHid_OpenPath("sim:a");
    int hb = CDravikHid_OpenPath("sim:b");
    EXPECT_NE(ha2, ha);
    EXPECT_NE(hb, ha);
    EXPECT_NE(hb, ha2);
    for (auto [handle, mark] : {std::pair{ha2, 'A'}, std::pair{hb, 'B'}}) {
        unsigned char req[64] = {1, 0x42};
        ASSERT_EQ(CDravikHid_HidWriteBuff(handle, req, nullptr), 64);
        unsigned char got[64] = {};
        ASSERT_EQ(CDravikHid_HidReadBuff(handle, got), 64) << "blocking read";
        EXPECT_EQ(got[1], 0x42);
        EXPECT_EQ(got[2], mark);
    }
    CDravikHid_Close(ha2);
    CDravikHid_Close(hb);
}

TEST(TransportHandles, CloseWakesAReaderBlockedOnTheSameHandle) {
    ScopedSimDir dir;
    FakeSimDevice device(dir.path(), "quiet", {}, [](const Report&) { return std::optional<Report>(); });
    ASSERT_TRUE(device.plug());
    int handle = CDravikHid_OpenPath(device.path().c_str());
    ASSERT_GT(handle, 0);
    auto reader = std::async(std::launch::async, [&] {
        unsigned char buf[64];
        return CDravikHid_HidReadBuff(handle, buf);
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(CDravikHid_Close(handle), 0);
    ASSERT_EQ(reader.wait_for(kGenerous), std::future_status::ready);
    EXPECT_EQ(reader.get(), -1);
}

TEST(TransportHandles, WritesToAKeyboardThatStoppedReadingFailInsteadOfHanging) {
    ScopedSimDir dir;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The keyboard takes one report and then stops reading: its queue fills up.
    FakeSimDevice device(dir.path(), "stuck", {}, [released](const Report&) {
        released.wait();
        return std::optional<Report>();
    });
    ASSERT_TRUE(device.plug());
    int handle = CDravikHid_OpenPath(device.path().c_str());
    ASSERT_GT(handle, 0);
    CDravikHid_SetNonblocking(handle, 1);
    auto writer = std::async(std::launch::async, [&] {
        unsigned char req[64] = {1, 0x0E};
        for (int i = 0; i < 1000000; ++i)
            if (CDravikHid_HidWriteBuff(handle, req, nullptr) < 0)
                return i;
        return -1;
    });
    bool finished = writer.wait_for(kGenerous) == std::future_status::ready;
    release.set_value();
    ASSERT_TRUE(finished) << "a write waited for ever on a keyboard that does not read";
    EXPECT_GT(writer.get(), 0) << "the writes before the queue filled went out";
    CDravikHid_Close(handle);
}

TEST(TransportIdentity, AnOpenKeyboardKeepsTheIdentityItWasOpenedWith) {
    ScopedSimDir dir;
    FakeIds ids;
    ids.identity = "C1,N1,K1,D1,T41RGB,V1.00";
    FakeSimDevice device(dir.path(), "kb", ids);
    ASSERT_TRUE(device.plug());
    int handle = CDravikHid_OpenPath("sim:kb");
    ASSERT_GT(handle, 0);

    // The descriptor changes under an open device (a re-plug in progress): the open path keeps
    // answering with what it was opened with; once closed, the device is asked afresh.
    FakeIds updated = ids;
    updated.identity = "C1,N1,K1,D1,T41RGB,V2.00";
    writeDescriptor(dir.path(), "kb", descriptorJson(updated));
    hidStu hid;
    firmwareStu fw;
    ASSERT_TRUE(CDravikHid_GetHidAndFirmwareInfoStu("sim:kb", &hid, &fw));
    EXPECT_STREQ(fw.version, "V1.00");
    CDravikHid_Close(handle);
    ASSERT_TRUE(CDravikHid_GetHidAndFirmwareInfoStu("sim:kb", &hid, &fw));
    EXPECT_STREQ(fw.version, "V2.00");
}

// A keyboard unplugged while a handle to it stays open (its worker not yet closed) and plugged
// back at the same path with other firmware: once the old handle found it gone, the keyboard at
// that path is described by what it reports now, not by what the dead handle was opened with.
TEST(TransportIdentity, AKeyboardBackAtTheSamePathIsDescribedAfreshOnceItsOldHandleFoundItGone) {
    ScopedSimDir dir;
    FakeIds before;
    before.identity = "C1,N1,K1,D1,T41RGB,V1.00";
    FakeIds after = before;
    after.identity = "C1,N1,K1,D1,T41RGB,V2.00";
    auto device = std::make_unique<FakeSimDevice>(dir.path(), "kb", before);
    ASSERT_TRUE(device->plug());
    const int stale = CDravikHid_OpenPath("sim:kb");
    ASSERT_GT(stale, 0);
    device.reset(); // unplugged
    unsigned char buf[64];
    EXPECT_EQ(CDravikHid_HidReadBuff(stale, buf), -1);

    FakeSimDevice back(dir.path(), "kb", after);
    ASSERT_TRUE(back.plug());
    hidStu hid;
    firmwareStu fw;
    ASSERT_TRUE(CDravikHid_GetHidAndFirmwareInfoStu("sim:kb", &hid, &fw));
    EXPECT_STREQ(fw.version, "V2.00");
    // A worker opened on it now keeps that identity, while the dead handle is still open.
    const int fresh = CDravikHid_OpenPath("sim:kb");
    ASSERT_GT(fresh, 0);
    ASSERT_TRUE(CDravikHid_GetHidAndFirmwareInfoStu("sim:kb", &hid, &fw));
    EXPECT_STREQ(fw.version, "V2.00");
    CDravikHid_Close(fresh);
    CDravikHid_Close(stale);
}

// A report shorter than 64 bytes is a failed read, never a report filled up with zeros (a status
// byte cut off would read as "ok"); the device stays open and whole reports read again after it.
TEST(TransportFraming, AReportCutShortIsAFailedReadNotZeros) {
    ScopedSimDir dir;
    FakeSimDevice device(dir.path(), "kb");
    ASSERT_TRUE(device.plug());
    const int handle = CDravikHid_OpenPath("sim:kb");
    ASSERT_GT(handle, 0);
    const struct {
        std::size_t length;
        int result;
    } cases[] = {{2, -1}, {10, -1}, {63, -1}, {64, 64}, {1, -1}, {64, 64}};
    for (const auto& c : cases) {
        device.setAnswerLength(c.length);
        unsigned char request[64] = {0x01, 0x09, 0x5a};
        ASSERT_EQ(CDravikHid_HidWriteBuff(handle, request, "sim:kb"), 64);
        unsigned char got[64];
        std::memset(got, 0xEE, sizeof got);
        EXPECT_EQ(CDravikHid_HidReadBuff(handle, got), c.result) << c.length << " bytes";
        if (c.result == 64) {
            EXPECT_EQ(got[1], 0x09);
            EXPECT_EQ(got[2], 0x5a);
        }
    }
    CDravikHid_Close(handle);
}

TEST(HidapiBackend, ListsNothingForeignAndFailsABogusOpen) {
    ScopedSimDir emptySimFolder;
    ASSERT_EQ(CDravikHid_Init(), 0);
    std::list<std::string> paths;
    CDravikHid_GetHidInfoList(&paths);
    std::list<supportInfoStu> support;
    CDravikHid_GetSupportInfoList(&support);

    // Whatever this machine has attached, only devices with a supported id are listed.
    hid_device_info* all = hid_enumerate(0, 0);
    for (const auto& path : paths) {
        bool supported = false;
        for (hid_device_info* d = all; d; d = d->next) {
            if (!d->path || path != d->path)
                continue;
            char vid[8], pid[8];
            std::snprintf(vid, sizeof vid, "%04X", d->vendor_id);
            std::snprintf(pid, sizeof pid, "%04X", d->product_id);
            for (const auto& s : support)
                supported |= std::string(s.vidText) == vid && std::string(s.pidText) == pid &&
                             s.interfaceNumber == d->interface_number;
        }
        EXPECT_TRUE(supported) << "foreign device listed: " << path;
    }
    hid_free_enumeration(all);
    EXPECT_EQ(CDravikHid_OpenPath("/dev/hidraw-corvyn-bogus"), 0);
    hidStu hid;
    firmwareStu fw;
    EXPECT_FALSE(CDravikHid_GetHidAndFirmwareInfoStu("/dev/hidraw-corvyn-bogus", &hid, &fw));
}

} // namespace
