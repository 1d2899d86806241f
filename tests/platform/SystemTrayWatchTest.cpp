// The tray watch against trays of the test's own on a private X server: a window that owns the
// tray selection and announces itself, as a panel's tray does.
#include "SystemTrayWatch.h"
#include "FakeTrays.h"
#include "WaitUntil.h"

#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>

// A tray whose window ends between the watch's look-up of it and the selection of its events sends
// the watch no destruction: the watch must look again rather than keep following a window that is
// gone, and say the tray left; the trays that come after are followed as ever.
TEST(SystemTrayWatch, ATrayThatEndsAsItIsLookedUpIsToldGone) {
    FakeTrays trays;
    ASSERT_TRUE(trays.connected());
    corvyn::SystemTrayWatch watch;
    ASSERT_TRUE(watch.start());
    QSignalSpy changed(&watch, &corvyn::SystemTrayWatch::trayChanged);
    EXPECT_FALSE(watch.trayPresent());

    const xcb_window_t first = trays.comes();
    ASSERT_TRUE(waitUntil([&] { return watch.trayPresent(); }));

    // The next tray takes over and ends the moment the watch has looked it up.
    xcb_window_t second = 0;
    corvyn::SystemTrayWatch::betweenLookupAndSelection() = [&] {
        corvyn::SystemTrayWatch::betweenLookupAndSelection() = nullptr;
        trays.ends(second);
    };
    const int before = changed.count();
    second = trays.comes();
    trays.ends(first);
    ASSERT_TRUE(waitUntil([&] { return changed.count() > before; }));
    corvyn::SystemTrayWatch::betweenLookupAndSelection() = nullptr;
    EXPECT_TRUE(waitUntil([&] { return !watch.trayPresent(); })) << "still following a tray that is gone";

    // A later tray, and its end, are followed.
    const xcb_window_t third = trays.comes();
    EXPECT_TRUE(waitUntil([&] { return watch.trayPresent(); }));
    trays.ends(third);
    EXPECT_TRUE(waitUntil([&] { return !watch.trayPresent(); }));
}

// However the trays came and went, the watch ends with the server's answer: the tray it followed
// (whose window lives on) gave way to one that ended at once, to a burst of them, or it gave the
// selection up itself (which no MANAGER message and no destruction tells). A burst that ends with
// a tray that stays leaves that one followed, and its end is seen.
TEST(SystemTrayWatch, EndsWithTheServersOwnerHoweverTraysCameAndWent) {
    FakeTrays trays;
    ASSERT_TRUE(trays.connected());
    const auto burst = [&trays] {
        for (int i = 0; i < 40; ++i)
            trays.ends(trays.comes());
    };
    const struct {
        const char* what;
        std::function<xcb_window_t()> traysComeAndGo; // the tray that stays
    } cases[] = {
        {"a tray that dies right after taking the selection",
         [&] {
             trays.ends(trays.comes());
             return xcb_window_t(XCB_WINDOW_NONE);
         }},
        {"a burst of short-lived trays",
         [&] {
             burst();
             return xcb_window_t(XCB_WINDOW_NONE);
         }},
        {"the followed tray gives the selection up and keeps its window",
         [&] {
             trays.givesUp();
             return xcb_window_t(XCB_WINDOW_NONE);
         }},
        {"a burst that ends with a tray that stays",
         [&] {
             burst();
             return trays.comes();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        corvyn::SystemTrayWatch watch;
        ASSERT_TRUE(watch.start());
        const xcb_window_t followed = trays.comes();
        ASSERT_TRUE(waitUntil([&] { return watch.trayPresent(); }));
        const xcb_window_t stays = c.traysComeAndGo();
        ASSERT_EQ(trays.owner(), stays);
        EXPECT_TRUE(waitUntil([&] { return watch.trayPresent() == (stays != XCB_WINDOW_NONE); }))
            << "the watch kept a tray the server no longer has";
        if (stays != XCB_WINDOW_NONE) {
            trays.ends(stays);
            EXPECT_TRUE(waitUntil([&] { return !watch.trayPresent(); }));
        }
        trays.ends(followed);
    }
}
