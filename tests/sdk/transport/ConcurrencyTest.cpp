// Several workers on their own keyboards while the GUI thread enumerates, describes and opens:
// every answer reaches the handle that asked, nothing crashes, handles are never handed out twice.
#include "FakeSimDevice.h"
#include "ScopedSimDir.h"
#include "dravik_sdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <set>
#include <thread>
#include <vector>

using namespace corvyn::test;
using namespace std::chrono_literals;

namespace {

constexpr int kWorkers = 4;
constexpr int kRoundTrips = 300;

TEST(TransportConcurrency, WorkersOnDifferentHandlesWhileTheGuiThreadEnumeratesAndOpens) {
    ScopedSimDir dir;
    std::vector<std::unique_ptr<FakeSimDevice>> devices;
    for (int i = 0; i < kWorkers + 1; ++i) {
        // Each keyboard stamps its answers with its own number, so an answer that reached the
        // wrong handle is caught.
        auto stamp = static_cast<unsigned char>(0xA0 + i);
        devices.push_back(std::make_unique<FakeSimDevice>(dir.path(), "kb" + std::to_string(i), FakeIds{},
                                                          [stamp](const Report& r) {
                                                              Report out = r;
                                                              out[63] = stamp;
                                                              return std::optional<Report>(out);
                                                          }));
        ASSERT_TRUE(devices.back()->plug());
    }

    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    std::vector<int> completed(kWorkers, 0), wrong(kWorkers, 0), failures(kWorkers, 0);
    std::vector<int> handles(kWorkers, 0);
    for (int w = 0; w < kWorkers; ++w) {
        handles[w] = CDravikHid_OpenPath(devices[w]->path().c_str());
        ASSERT_GT(handles[w], 0);
        CDravikHid_SetNonblocking(handles[w], 1);
    }
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            highPrecisionTimerStu pause;
            CDravikHid_highPrecisionTimerInit(&pause);
            for (int i = 0; i < kRoundTrips && !stop; ++i) {
                unsigned char req[64] = {1, 0x30, static_cast<unsigned char>(w),
                                         static_cast<unsigned char>(i)};
                if (CDravikHid_HidWriteBuff(handles[w], req, nullptr) != 64) {
                    ++failures[w];
                    return;
                }
                auto deadline = std::chrono::steady_clock::now() + 20s;
                unsigned char got[64];
                int n = 0;
                while ((n = CDravikHid_HidReadBuff(handles[w], got)) == 0 &&
                       std::chrono::steady_clock::now() < deadline)
                    CDravikHid_highPrecisionTimerRuning(100, pause);
                if (n != 64) {
                    ++failures[w];
                    return;
                }
                if (got[2] != w || got[3] != static_cast<unsigned char>(i) || got[63] != 0xA0 + w)
                    ++wrong[w];
                ++completed[w];
            }
        });
    }

    // The GUI thread meanwhile: rescans, describes every listed keyboard, and opens and closes
    // the spare keyboard, as hot-plug handling and the firmware worker do.
    std::set<int> seenHandles(handles.begin(), handles.end());
    int rescans = 0, duplicateHandles = 0, describeFailures = 0;
    auto allDone = [&] {
        for (int w = 0; w < kWorkers; ++w)
            if (completed[w] + failures[w] == 0 || (completed[w] < kRoundTrips && failures[w] == 0))
                return false;
        return true;
    };
    auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!allDone() && std::chrono::steady_clock::now() < deadline) {
        std::list<std::string> paths;
        CDravikHid_GetHidInfoList(&paths);
        for (const auto& p : paths) {
            hidStu hid;
            firmwareStu fw;
            if (!CDravikHid_GetHidAndFirmwareInfoStu(p.c_str(), &hid, &fw))
                ++describeFailures;
        }
        int spare = CDravikHid_OpenPath(devices[kWorkers]->path().c_str());
        if (spare > 0 && !seenHandles.insert(spare).second)
            ++duplicateHandles;
        CDravikHid_Close(spare);
        ++rescans;
    }
    stop = true;
    for (auto& t : workers)
        t.join();
    for (int w = 0; w < kWorkers; ++w) {
        EXPECT_EQ(failures[w], 0) << "worker " << w;
        EXPECT_EQ(wrong[w], 0) << "worker " << w;
        EXPECT_EQ(completed[w], kRoundTrips) << "worker " << w;
        CDravikHid_Close(handles[w]);
    }
    EXPECT_GT(rescans, 0);
    EXPECT_EQ(duplicateHandles, 0);
    EXPECT_EQ(describeFailures, 0) << "an open keyboard was not described during a rescan";
}

} // namespace
