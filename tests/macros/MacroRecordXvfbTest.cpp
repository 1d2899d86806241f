// Recording on a private X server with the program's real hook, owned by the key-assignment page:
// keys typed and buttons clicked through XTest become the macro's events in the file, and the
// keyboard is free again after Stop, which is a click on the record button.
#include "DCustomKeysPage.h"
#include "DMacroPage.h"
#include "DMacroPageForm.h"
#include "MacroEditorOnX.h"
#include "MacroTestFiles.h"
#include "WaitUntil.h"
#include "WindowsHookInterface.h"
#include "XInjector.h"

#include <QFrame>
#include <QTest>

#include <gtest/gtest.h>

using namespace macrotest;

namespace {

constexpr unsigned kKeyA = 38;
constexpr unsigned kKeyB = 56;
constexpr unsigned kKeyC = 54;
constexpr unsigned kReturn = 36;
constexpr unsigned kKeypadEnter = 104;

} // namespace

TEST(MacroRecordOnX, TypedKeysAndClicksBecomeTheMacrosEventsAndStopFreesTheKeyboard) {
    MacroFolder folder;
    const QByteArray file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {1});
    DCustomKeysPage keysPage; // owns the hook and answers the editor's requests for it
    DMacroPage page;
    ASSERT_TRUE(showEditorOnX(page, file));
    page.loadMacroList();

    XInjector injector;
    ASSERT_TRUE(injector.open(qgetenv("DISPLAY").constData()));
    // Clicks land far from the editor, as they would in a game window.
    injector.moveTo(1500, 900);
    page.switchRecordStatus();
    ASSERT_TRUE(page.isRecording());
    EXPECT_TRUE(WindowsHookInterface::isKeyboardGrabbed());

    injector.tap(kKeyA);
    injector.key(kKeyB, true);
    injector.button(1, true);
    injector.button(1, false);
    injector.key(kKeyB, false);
    injector.tap(kReturn);
    injector.tap(kKeypadEnter);
    injector.key(kKeyC, true); // still held at Stop
    ASSERT_TRUE(waitUntil([&] { return page.eventRows().size() == 11; }))
        << "rows shown: " << page.eventRows().size();
    // Stopped with a click on the record button, which is no part of the macro.
    const QPoint stop = page.form()->frame_Record->mapToGlobal(page.form()->frame_Record->rect().center());
    injector.moveTo(stop.x(), stop.y());
    injector.button(1, true);
    injector.button(1, false);
    ASSERT_TRUE(waitUntil([&] { return !page.isRecording(); }));
    injector.key(kKeyC, false);
    EXPECT_EQ(eventList(file, QStringLiteral("1")),
              (QStringList{"1:down:4", "1:up:4", "2:down:5", "3:down:513", "3:up:514", "2:up:5", "4:down:40",
                           "4:up:40", "5:down:88", "5:up:88", "6:down:6", "6:up:6"}));

    // The grab went with Stop: a window of another program gets the next key.
    constexpr unsigned kKeyD = 40;
    EXPECT_TRUE(waitUntil([] { return !WindowsHookInterface::isKeyboardGrabbed(); }));
    ASSERT_TRUE(injector.createFocusWindow());
    injector.tap(kKeyD);
    std::vector<XInjector::WindowKey> seen;
    EXPECT_TRUE(injector.waitForWindowKey(kKeyD, 5000, &seen));
}
