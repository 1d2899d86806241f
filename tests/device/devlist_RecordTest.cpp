// Device records built from the SDK's records: which field comes from where, texts cut to their
// field without splitting a character, and the record travelling as a Qt meta type.
#include "DeviceRecord.h"

#include <QMetaType>
#include <QVariant>

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct SdkRecords {
    hidStu hid;
    firmwareStu firmware;
    hidInfoStu model;
    SdkRecords() {
        std::memset(&hid, 0, sizeof hid);
        std::memset(&firmware, 0, sizeof firmware);
        std::memset(&model, 0, sizeof model);
        DeviceRecord::setText(hid.hidPath, "/dev/hidraw7");
        DeviceRecord::setText(hid.hidName, "T41RGB");
        DeviceRecord::setText(hid.hidProduct, "not copied");
        hid.hidUsbOrDongle = 1;
        DeviceRecord::setText(firmware.chip, "CHIP");
        DeviceRecord::setText(firmware.number, "NUM");
        DeviceRecord::setText(firmware.kind, "KIND");
        DeviceRecord::setText(firmware.code, "CODE");
        DeviceRecord::setText(firmware.model, "MODEL");
        DeviceRecord::setText(firmware.version, "1.07");
        DeviceRecord::setText(model.deviceType, "keyboard");
        DeviceRecord::setText(model.hidName, "T41RGB");
        DeviceRecord::setText(model.productName, "Corvyn T41");
        DeviceRecord::setText(model.likeName, "T41 RGB");
        model.layoutKeyCount = 104;
        model.modelParams[2] = 7;
    }
};

TEST(DevlistRecord, AttachedRecordTakesEachFieldFromItsSource) {
    SdkRecords sdk;
    const hidStructInfoAll r = DeviceRecord::attached(sdk.hid, sdk.firmware, sdk.model);
    EXPECT_STREQ(r.deviceType, "keyboard");
    EXPECT_STREQ(r.hidPath, "/dev/hidraw7");
    EXPECT_STREQ(r.hidName, "T41RGB");
    EXPECT_STREQ(r.productName, "Corvyn T41");
    EXPECT_STREQ(r.likeName, "T41 RGB");
    EXPECT_STREQ(r.firmwareVersion, "1.07");
    EXPECT_STREQ(r.firmwareChip, "CHIP");
    EXPECT_STREQ(r.firmwareNumber, "NUM");
    EXPECT_STREQ(r.firmwareCode, "CODE");
    EXPECT_EQ(r.onlineStatus, 1);
    EXPECT_EQ(r.hidUsbOrDongle, 1);
    EXPECT_EQ(r.layoutKeyCount, 104);
    EXPECT_EQ(r.modelParams[2], 7);
    EXPECT_STREQ(r.newFirmwareVersion, "");
}

TEST(DevlistRecord, OfflineEntryHasNoPathNoFirmwareAndIsWired) {
    SdkRecords sdk;
    const hidStructInfoAll r = DeviceRecord::offline(sdk.model);
    EXPECT_STREQ(r.hidPath, "");
    EXPECT_STREQ(r.hidName, "T41RGB");
    EXPECT_STREQ(r.productName, "Corvyn T41");
    EXPECT_STREQ(r.firmwareVersion, "");
    EXPECT_STREQ(r.firmwareChip, "");
    EXPECT_EQ(r.onlineStatus, 0);
    EXPECT_EQ(r.hidUsbOrDongle, 0);
    EXPECT_EQ(r.layoutKeyCount, 104);
}

TEST(DevlistRecord, LongTextsAreCutInsideTheirFieldAtACharacterBoundary) {
    SdkRecords sdk;
    // deviceType is 128 bytes in the model record but 64 in ours; "é" is two bytes, placed so
    // that a plain cut at 63 bytes would keep only its first byte.
    QByteArray type = QByteArray(62, 'a') + "\xc3\xa9" + QByteArray(40, 'b');
    DeviceRecord::setText(sdk.model.deviceType, type);
    // A firmware chip text that fills its whole 64-byte field without a terminator.
    std::memset(sdk.firmware.chip, 'c', sizeof sdk.firmware.chip);
    const hidStructInfoAll r = DeviceRecord::attached(sdk.hid, sdk.firmware, sdk.model);
    EXPECT_EQ(QByteArray(r.deviceType), QByteArray(62, 'a'));
    EXPECT_EQ(QByteArray(r.firmwareChip), QByteArray(64, 'c'));
    EXPECT_EQ(r.deviceType[63], '\0');
}

TEST(DevlistRecord, TravelsByValueAsARegisteredMetaType) {
    registerHidStructInfoAll();
    EXPECT_NE(QMetaType::type("hidStructInfoAll"), 0);
    SdkRecords sdk;
    hidStructInfoAll r = DeviceRecord::attached(sdk.hid, sdk.firmware, sdk.model);
    const QVariant v = QVariant::fromValue(r);
    DeviceRecord::setText(r.hidPath, "changed");
    const hidStructInfoAll back = v.value<hidStructInfoAll>();
    EXPECT_STREQ(back.hidPath, "/dev/hidraw7");
    EXPECT_EQ(sizeof back, 1116u);
}

} // namespace
