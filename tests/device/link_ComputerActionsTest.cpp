// The keyboard link decides which computer-side action a pressed key asks for and hands it, with
// the profile's value, to the actions the application installed: type 6 types its text, type 8
// launches its path; releases, other types, keys without an item and links without a layer file
// ask for nothing, and without installed actions nothing is called at all.
#include "DComputerSideActions.h"
#include "DDeviceKeyboardLink.h"
#include "link_ProfileFile.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QByteArray pcAction(int key, int pressed) {
    QByteArray r(64, '\0');
    r[1] = 0x20;
    r[9] = char(key);
    r[10] = char(pressed);
    return r;
}

class RecordingActions : public DComputerSideActions {
public:
    void typeText(const QString& text) override { calls << "type:" + text; }
    void launch(const QString& path) override { calls << "launch:" + path; }
    QStringList calls;
};

class ComputerActions : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(profile.ok());
        DComputerSideActions::install(&actions);
        link.setXmlPath(profile.path());
        link.setProfileIndex(1);
    }
    void TearDown() override { DComputerSideActions::install(nullptr); }
    void press(int key, int pressed = 1) { link.onHidDataArrived(pcAction(key, pressed), 64, 888); }

    LinkProfileFile profile;
    RecordingActions actions;
    DDeviceKeyboardLink link;
};

TEST_F(ComputerActions, PressedKeysCallTheInstalledActionsWithTheProfilesValue) {
    ASSERT_TRUE(profile.setKey(4, 6, "text \xc3\xa4 $(id)"));
    ASSERT_TRUE(profile.setKey(5, 8, "/usr/bin/true"));
    ASSERT_TRUE(profile.setKey(6, 6, ""));
    ASSERT_TRUE(profile.setKey(7, 5, "/usr/bin/false")); // disabled
    ASSERT_TRUE(profile.setKey(8, 9, "/usr/bin/false")); // no computer-side action
    const struct {
        int key;
        int pressed;
        QStringList calls;
    } cases[] = {
        {4, 0, {}},        {4, 1, {QString::fromUtf8("type:text \xc3\xa4 $(id)")}},
        {5, 0, {}},        {5, 1, {"launch:/usr/bin/true"}},
        {6, 1, {"type:"}}, // the typer itself refuses an empty text
        {7, 1, {}},        {8, 1, {}},
        {42, 1, {}}, // no item for the key
    };
    for (const auto& c : cases) {
        actions.calls.clear();
        press(c.key, c.pressed);
        EXPECT_EQ(actions.calls, c.calls) << "key " << c.key << " pressed " << c.pressed;
    }
}

TEST_F(ComputerActions, NothingIsCalledWithoutALayerFileOrWithoutInstalledActions) {
    ASSERT_TRUE(profile.setKey(4, 6, "typed"));
    DDeviceKeyboardLink bare; // a keyboard not shown: no layer file handed to it
    bare.onHidDataArrived(pcAction(4, 1), 64, 888);
    EXPECT_TRUE(actions.calls.isEmpty());

    DComputerSideActions::install(nullptr);
    press(4);
    EXPECT_TRUE(actions.calls.isEmpty());
    DComputerSideActions::install(&actions);
    press(4);
    EXPECT_EQ(actions.calls, QStringList{"type:typed"});
}

} // namespace
