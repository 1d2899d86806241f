// The tray watch against trays of the test's own on a private X server: a window that owns the
// tray selection and announces itself, as a panel's tray does. Each case runs on the test's own
// server, which tells the watch each change of the selection's owner (XFIXES), and again on one
// without that extension, where a new tray's MANAGER message and the end of its window are all the
// watch has to go on.
#include "SystemTrayWatch.h"
#include "FakeTrays.h"
#include "WaitUntil.h"
#include "XvfbServer.h"

#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const struct Server {
    const char* what;
    bool ownerNotices;
} servers[] = {{"a server that tells each change of the owner", true}, {"a server without XFIXES", false}};

// The display of one case, with trays of the test's own on it: the test's own server, or a server
// without XFIXES started for the case. Xvfb 21.1 without XFIXES aborts as soon as a client leaves
// while another stays (its rule for a leaving client asks the missing extension), so such a server
// serves one case and ends with it, as the watch goes.
class CaseDisplay {
public:
    explicit CaseDisplay(const Server& server) {
        if (!server.ownerNotices) {
            if (!m_ownServer.start("640x480x24", {"-extension", "XFIXES"})) {
                ADD_FAILURE() << "Xvfb without XFIXES could not be started";
                return;
            }
            m_name = m_ownServer.displayName().toLocal8Bit();
        }
        m_trays = std::make_unique<FakeTrays>(m_name.isEmpty() ? nullptr : m_name.constData());
        if (!m_trays->connected())
            ADD_FAILURE() << "no X server";
        else if (m_trays->serverHas("XFIXES") != server.ownerNotices)
            ADD_FAILURE() << "the server is not the one the case needs";
        else
            m_ready = true;
    }
    bool ready() const { return m_ready; }
    // For the watch: empty, $DISPLAY.
    const QByteArray& name() const { return m_name; }
    FakeTrays& trays() { return *m_trays; }

private:
    XvfbServer m_ownServer;
    QByteArray m_name;
    std::unique_ptr<FakeTrays> m_trays;
    bool m_ready = false;
};

} // namespace

// A tray whose window ends between the watch's look-up of it and the selection of its events sends
// the watch no destruction: the watch must look again rather than keep following a window that is
// gone, and say the tray left; the trays that come after are followed and said as ever.
TEST(SystemTrayWatch, ATrayThatEndsAsItIsLookedUpIsToldGone) {
    for (const Server& server : servers) {
        SCOPED_TRACE(server.what);
        CaseDisplay display(server);
        if (!display.ready())
            continue;
        FakeTrays& trays = display.trays();
        corvyn::SystemTrayWatch watch;
        ASSERT_TRUE(watch.start(display.name()));
        QSignalSpy changed(&watch, &corvyn::SystemTrayWatch::trayChanged);
        EXPECT_FALSE(watch.trayPresent());

        const xcb_window_t first = trays.comes();
        ASSERT_TRUE(waitUntil([&] { return watch.trayPresent(); })) << "the tray that came was not seen";
        EXPECT_GT(changed.count(), 0) << "a tray came, unsaid";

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

        // A later tray, and its end, are followed and said.
        const xcb_window_t third = trays.comes();
        EXPECT_TRUE(waitUntil([&] { return watch.trayPresent(); }));
        const int present = changed.count();
        trays.ends(third);
        EXPECT_TRUE(waitUntil([&] { return !watch.trayPresent(); }));
        EXPECT_GT(changed.count(), present) << "the tray left, unsaid";
    }
}

// However the trays came and went, the watch ends with the server's answer: the tray it followed
// (whose window lives on) gave way to one that ended at once, to a burst of them, or it gave the
// selection up itself (which no MANAGER message and no destruction tells: only a server with XFIXES
// can). A burst that ends with a tray that stays leaves that one followed, and its end is seen.
TEST(SystemTrayWatch, EndsWithTheServersOwnerHoweverTraysCameAndWent) {
    const auto burst = [](FakeTrays& trays) {
        for (int i = 0; i < 40; ++i)
            trays.ends(trays.comes());
    };
    const struct {
        const char* what;
        bool needsOwnerNotices;
        std::function<xcb_window_t(FakeTrays&)> traysComeAndGo; // the tray that stays
    } cases[] = {
        {"a tray that dies right after taking the selection", false,
         [](FakeTrays& trays) {
             trays.ends(trays.comes());
             return xcb_window_t(XCB_WINDOW_NONE);
         }},
        {"a burst of short-lived trays", false,
         [&](FakeTrays& trays) {
             burst(trays);
             return xcb_window_t(XCB_WINDOW_NONE);
         }},
        {"the followed tray gives the selection up and keeps its window", true,
         [](FakeTrays& trays) {
             trays.givesUp();
             return xcb_window_t(XCB_WINDOW_NONE);
         }},
        {"a burst that ends with a tray that stays", false,
         [&](FakeTrays& trays) {
             burst(trays);
             return trays.comes();
         }},
    };
    for (const Server& server : servers) {
        SCOPED_TRACE(server.what);
        for (const auto& c : cases) {
            if (c.needsOwnerNotices && !server.ownerNotices)
                continue;
            SCOPED_TRACE(c.what);
            CaseDisplay display(server);
            if (!display.ready())
                continue;
            FakeTrays& trays = display.trays();
            corvyn::SystemTrayWatch watch;
            ASSERT_TRUE(watch.start(display.name()));
            const xcb_window_t followed = trays.comes();
            ASSERT_TRUE(waitUntil([&] { return watch.trayPresent(); }));
            const xcb_window_t stays = c.traysComeAndGo(trays);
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
}
