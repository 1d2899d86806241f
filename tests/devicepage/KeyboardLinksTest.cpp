// The set of keyboard links on recording transports: a path plugged again, a keyboard gone (its
// worker closed, its link kept while a wait or dialog runs, then deleted), the set going, and the
// wait for a new link's answers, which the keyboard going away ends at once.
#include "DDeviceKeyboardLink.h"
#include "DKeyboardLinks.h"
#include "FakeHidTransport.h"
#include "MainHidInterFace.h"
#include "PumpedWait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <memory>

namespace {

// Far longer than any case needs: a wait that ends "at once" ends well before it, even on a busy
// machine, and one that ran to its limit would take four times as long.
constexpr int kLimitMs = 20000;
constexpr int kAtOnceMs = kLimitMs / 4;

class KeyboardLinks : public ::testing::Test {
protected:
    // Each link on a transport of its own, which never answers: no link becomes ready. The
    // transports outlive the links.
    std::list<FakeHidTransport> transports;
    std::unique_ptr<DKeyboardLinks> links = std::make_unique<DKeyboardLinks>([this] {
        transports.emplace_back();
        return new DDeviceKeyboardLink(&transports.back());
    });

    DDeviceKeyboardLink* plug(const char* path) {
        DDeviceKeyboardLink* link = links->add(QString::fromLatin1(path));
        hidStructInfoAll record;
        std::strcpy(record.hidPath, path);
        std::strcpy(record.hidName, "T41RGB");
        std::strcpy(record.deviceType, "keyboard");
        link->initHid(record);
        return link;
    }
};

TEST_F(KeyboardLinks, GoneKeyboardsAreRetiredWithTheirWorkersClosedAndEveryLinkGoesWithTheSet) {
    QPointer<DDeviceKeyboardLink> first = plug("sim:a");
    QPointer<DDeviceKeyboardLink> other = plug("sim:b");
    ASSERT_TRUE(first->getHidInterface()->isOpen());

    // The same path again: a new link, the old one kept with the retired ones as it is.
    QPointer<DDeviceKeyboardLink> again = plug("sim:a");
    EXPECT_NE(again, first);
    EXPECT_EQ(links->link("sim:a"), again);
    EXPECT_EQ(links->map().keys(), (QStringList{"sim:a", "sim:b"}));
    EXPECT_EQ(links->retiredCount(), 1);
    ASSERT_FALSE(first.isNull());

    // The keyboard unplugged: its link leaves the list, its worker is closed, the link stays.
    EXPECT_EQ(links->retire("sim:b"), other);
    EXPECT_EQ(links->retire("sim:b"), nullptr) << "retired once";
    EXPECT_EQ(links->link("sim:b"), nullptr);
    ASSERT_FALSE(other.isNull());
    EXPECT_FALSE(other->getHidInterface()->isOpen());
    EXPECT_EQ(links->retiredCount(), 2);
    EXPECT_TRUE(again->getHidInterface()->isOpen()) << "the other keyboard's link is untouched";

    links.reset();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(other.isNull());
    EXPECT_TRUE(again.isNull());
}

TEST_F(KeyboardLinks, TheWaitForANewLinkEndsAtOnceWhenItsKeyboardGoes) {
    struct Case {
        const char* what;
        // 50 ms into the wait; null: nothing. shownElsewhere is what the waiter is asked.
        std::function<void(DKeyboardLinks&, bool& shownElsewhere)> meanwhile;
        bool ready; // what the wait says
        bool atOnce;
    };
    const Case cases[] = {
        {"the keyboard unplugged", [](DKeyboardLinks& set, bool&) { set.retire("sim:w"); }, false, true},
        {"the set gone", [](DKeyboardLinks& set, bool&) { set.deleteAll(); }, false, true},
        {"another keyboard shown", [](DKeyboardLinks&, bool& elsewhere) { elsewhere = true; }, false, true},
        {"nothing: the limit", nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DDeviceKeyboardLink* link = plug("sim:w");
        bool shownElsewhere = false;
        if (c.meanwhile)
            QTimer::singleShot(50, [&] { c.meanwhile(*links, shownElsewhere); });
        const int limit = c.atOnce ? kLimitMs : 300;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(links->waitUntilReady("sim:w", link, limit, [&] { return shownElsewhere; }), c.ready);
        if (c.atOnce)
            EXPECT_LT(clock.elapsed(), kAtOnceMs);
        else
            EXPECT_GE(clock.elapsed(), limit);
    }
}

TEST_F(KeyboardLinks, RetiredLinksAreDeletedInTheProgramsOwnLoopButNeverWhileAWaitRuns) {
    QPointer<DDeviceKeyboardLink> unplugged = plug("sim:a");
    QPointer<DDeviceKeyboardLink> replaced = plug("sim:b");
    QPointer<DDeviceKeyboardLink> again = plug("sim:b");
    QPointer<DDeviceKeyboardLink> stays = plug("sim:c");

    QEventLoop program; // stands for the program's own loop
    bool keptDuringWait = false;
    bool keptDuringDialog = false;
    QTimer::singleShot(0, [&] {
        links->retire("sim:a");
        // A wait on another keyboard, and a dialog, each longer than the deletion's delay.
        PumpedWait::until(
            DKeyboardLinks::kReapDelayMs * 3, [] { return false; }, [] { return false; });
        keptDuringWait = !unplugged.isNull() && !replaced.isNull();
        QEventLoop dialog;
        QTimer::singleShot(DKeyboardLinks::kReapDelayMs * 3, &dialog, &QEventLoop::quit);
        dialog.exec();
        keptDuringDialog = !unplugged.isNull() && !replaced.isNull();
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (unplugged.isNull() && replaced.isNull())
            program.quit();
    });
    poll.start(10);
    QTimer::singleShot(kLimitMs * 2, &program, &QEventLoop::quit);
    program.exec();

    EXPECT_TRUE(keptDuringWait);
    EXPECT_TRUE(keptDuringDialog);
    EXPECT_TRUE(unplugged.isNull()) << "a retired link piles up";
    EXPECT_TRUE(replaced.isNull()) << "a replaced link piles up";
    EXPECT_EQ(links->retiredCount(), 0);
    ASSERT_FALSE(again.isNull());
    ASSERT_FALSE(stays.isNull());
    EXPECT_EQ(links->link("sim:b"), again);
    EXPECT_TRUE(stays->getHidInterface()->isOpen());
}

} // namespace
