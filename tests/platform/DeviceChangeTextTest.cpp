// The translation of udev events and descriptors into device-change texts, as plain functions.
#include "DeviceChangeText.h"

#include <gtest/gtest.h>

using corvyn::DeviceChange;
using corvyn::DeviceChangeText;
using corvyn::UdevHidrawEvent;
using Kind = DeviceChange::Kind;

namespace {

DeviceChange ids(uint16_t vid, uint16_t pid, const char* path = "", Kind kind = Kind::Arrival) {
    DeviceChange c;
    c.kind = kind;
    c.vid = vid;
    c.pid = pid;
    c.path = QString::fromUtf8(path);
    return c;
}

} // namespace

TEST(DeviceChangeText, FormatHoldsUpperCaseIdsAndThePathAsItIs) {
    struct Case {
        uint16_t vid, pid;
        const char* path;
        const char* text;
    } cases[] = {
        {0x3a5c, 0x0101, "/dev/hidraw3", "HID#VID_3A5C&PID_0101#/dev/hidraw3"},
        {0x0416, 0x3f00, "sim:boot", "HID#VID_0416&PID_3F00#sim:boot"},
        {0x1fc9, 0xf7df, "sim:MixedCase", "HID#VID_1FC9&PID_F7DF#sim:MixedCase"},
        {0x0001, 0x0000, "sim:k", "HID#VID_0001&PID_0000#sim:k"},
    };
    for (const auto& c : cases) {
        const QString text = DeviceChangeText::format(c.vid, c.pid, QString::fromUtf8(c.path));
        EXPECT_EQ(text.toStdString(), c.text);
        const auto back = DeviceChangeText::parse(text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(*back, ids(c.vid, c.pid, c.path)) << c.text;
    }
}

TEST(DeviceChangeText, MainWindowMatchingFindsTheIdsInEitherCase) {
    // The main window tests whether the text contains the table's vid/pid texts, ignoring case,
    // and recognises update mode by "0416"+"3f00" or "1FC9"+"F7DF".
    const QString wired = DeviceChangeText::format(0x3A5C, 0x0101, QStringLiteral("/dev/hidraw0"));
    EXPECT_TRUE(wired.contains(QStringLiteral("VID_3A5C&PID_0101")));
    EXPECT_TRUE(wired.contains(QStringLiteral("3a5c"), Qt::CaseInsensitive));
    const QString boot = DeviceChangeText::format(0x0416, 0x3F00, QStringLiteral("sim:b"));
    EXPECT_TRUE(boot.contains(QStringLiteral("0416")) &&
                boot.contains(QStringLiteral("3f00"), Qt::CaseInsensitive));
    const QString chip = DeviceChangeText::format(0x1FC9, 0xF7DF, QStringLiteral("sim:c"));
    EXPECT_TRUE(chip.contains(QStringLiteral("1FC9")) && chip.contains(QStringLiteral("F7DF")));
}

TEST(DeviceChangeText, ParseRefusesTextsThatAreNotNotifications) {
    for (const char* text :
         {"", "HID#VID_3A5C&PID_0101#", "VID_3A5C&PID_0101#/dev/hidraw0",
          "HID#VID_3a5c&PID_0101#/dev/hidraw0", "HID#VID_3A5&PID_0101#/dev/hidraw0", "/dev/hidraw0"})
        EXPECT_FALSE(DeviceChangeText::parse(QString::fromUtf8(text))) << text;
}

TEST(DeviceChangeText, HidIdParsing) {
    struct Case {
        const char* hidId;
        bool ok;
        uint16_t vid, pid;
    } cases[] = {
        {"0003:00003A5C:00000101", true, 0x3A5C, 0x0101},
        {"0003:00003a5c:00000101", true, 0x3A5C, 0x0101},
        {"0005:0000046D:0000B33C", true, 0x046D, 0xB33C}, // Bluetooth
        {"0003:00003A5C:00000101\n", true, 0x3A5C, 0x0101},
        {"0003:3A5C:101", true, 0x3A5C, 0x0101},
        {"0003:00013A5C:00000101", false, 0, 0}, // no 16-bit vendor id
        {"0003:00003A5C:FFFF0101", false, 0, 0},
        {"0003:00003A5C", false, 0, 0},
        {"0003:00003A5C:00000101:1", false, 0, 0},
        {"0003:0000ZZZZ:00000101", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto got = DeviceChangeText::parseHidId(QString::fromUtf8(c.hidId));
        ASSERT_EQ(bool(got), c.ok) << c.hidId;
        if (got) {
            EXPECT_EQ(got->vid, c.vid) << c.hidId;
            EXPECT_EQ(got->pid, c.pid) << c.hidId;
        }
    }
}

TEST(DeviceChangeText, UdevEventTranslation) {
    const QString usbPath = QStringLiteral(
        "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.1/0003:3A5C:0102.0007/hidraw/hidraw4");
    const QString uhidPath =
        QStringLiteral("/sys/devices/virtual/misc/uhid/0003:0416:3F00.000A/hidraw/hidraw9");
    const auto node4 = ids(0x3A5C, 0x0106, "/dev/hidraw4");
    const auto node5 = ids(0x3A5C, 0x0106, "/dev/hidraw5");
    struct Case {
        const char* name;
        UdevHidrawEvent event;
        std::optional<DeviceChange> remembered;
        std::optional<DeviceChange> expected;
    } cases[] = {
        {"add with the parent's HID_ID",
         {"add", "/dev/hidraw3", "/sys/devices/x/hidraw/hidraw3", "0003:00003A5C:00000101"},
         {},
         ids(0x3A5C, 0x0101, "/dev/hidraw3", Kind::Arrival)},
        {"HID_ID wins over the sysfs path",
         {"add", "/dev/hidraw4", usbPath, "0003:00003A5C:00000101"},
         {},
         ids(0x3A5C, 0x0101, "/dev/hidraw4", Kind::Arrival)},
        {"remove after the parent is gone: ids from the sysfs path",
         {"remove", "/dev/hidraw4", usbPath, ""},
         {},
         ids(0x3A5C, 0x0102, "/dev/hidraw4", Kind::Removal)},
        {"update-mode device on uhid",
         {"add", "/dev/hidraw9", uhidPath, ""},
         {},
         ids(0x0416, 0x3F00, "/dev/hidraw9", Kind::Arrival)},
        {"malformed HID_ID falls back to the sysfs path",
         {"remove", "/dev/hidraw4", usbPath, "0003:3A5C"},
         {},
         ids(0x3A5C, 0x0102, "/dev/hidraw4", Kind::Removal)},
        {"remove with nothing but the remembered ids",
         {"remove", "/dev/hidraw4", "/sys/x/hidraw4", ""},
         node4,
         ids(0x3A5C, 0x0106, "/dev/hidraw4", Kind::Removal)},
        {"ids remembered for another node are not used",
         {"remove", "/dev/hidraw4", "/sys/x/hidraw4", ""},
         node5,
         std::nullopt},
        {"no ids anywhere", {"add", "/dev/hidraw4", "/sys/x/hidraw4", ""}, {}, std::nullopt},
        {"change is neither arrival nor removal",
         {"change", "/dev/hidraw3", usbPath, "0003:00003A5C:00000101"},
         {},
         std::nullopt},
        {"bind is neither arrival nor removal", {"bind", "/dev/hidraw3", usbPath, ""}, {}, std::nullopt},
        {"no device node", {"add", "", usbPath, "0003:00003A5C:00000101"}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = DeviceChangeText::fromUdev(c.event, c.remembered);
        ASSERT_EQ(bool(got), bool(c.expected)) << c.name;
        if (got) {
            EXPECT_EQ(*got, *c.expected) << c.name;
        }
    }
}
