// What the program's device list is built from: which devices are listed, in which order, and
// the records that describe them and the supported models.
#include "DeviceEnumerator.h"
#include "FakeSimDevice.h"
#include "FirmwareIdentity.h"
#include "HidapiConnection.h"
#include "ScopedSimDir.h"
#include "SimBackend.h"
#include "TransportHub.h"
#include "dravik_sdk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <map>
#include <set>

using namespace corvyn::test;

namespace {

std::list<std::string> listedPaths() {
    std::list<std::string> paths;
    CDravikHid_GetHidInfoList(&paths);
    return paths;
}

// Every byte of a field after its text must be zero: the callers reuse buffers uncleared.
template <std::size_t N> bool zeroAfterText(const char (&field)[N]) {
    std::size_t len = strnlen(field, N);
    for (std::size_t i = len; i < N; ++i)
        if (field[i])
            return false;
    return true;
}

TEST(SimEnumeration, ListsSupportedDescriptorsOnlyInPathOrder) {
    ScopedSimDir dir;
    FakeIds wired; // T41RGB wired on interface 1
    FakeIds receiver;
    receiver.productId = 0x0206; // PL215BTRGB receiver
    FakeIds wrongInterface;
    wrongInterface.productId = 0x0101;
    wrongInterface.interfaceNumber = 0; // the keyboard's boot interface, not ours
    FakeIds foreign;
    foreign.vendorId = 0x046D;
    foreign.productId = 0xC31C;
    FakeIds updateMode;
    updateMode.vendorId = 0x0416;
    updateMode.productId = 0x3F00;

    struct Entry {
        const char* name;
        std::string json;
        bool listed;
    } entries[] = {
        {"b", descriptorJson(wired), true},
        {"a10", descriptorJson(receiver), true},
        {"a2", descriptorJson(wired), true},
        {"iface0", descriptorJson(wrongInterface), false},
        {"mouse", descriptorJson(foreign), false},
        {"boot", descriptorJson(updateMode), false},
        {"broken", "{\"vendor_id\": 14940, \"product_id\": ", false},
        {"noids", "{\"interface_number\": 1}", false},
        {"bigvid", "{\"vendor_id\": 70000, \"product_id\": 260, \"interface_number\": 1}", false},
        {"bad name", descriptorJson(wired), false},
        {".hidden", descriptorJson(wired), false},
    };
    for (const auto& e : entries)
        writeDescriptor(dir.path(), e.name, e.json);

    std::list<std::string> expected = {"sim:a10", "sim:a2", "sim:b"};
    EXPECT_EQ(listedPaths(), expected);

    for (const auto& e : entries) {
        hidStu hid;
        firmwareStu fw;
        EXPECT_EQ(CDravikHid_GetHidAndFirmwareInfoStu(("sim:" + std::string(e.name)).c_str(), &hid, &fw),
                  e.listed)
            << e.name;
    }
}

TEST(SimEnumeration, RecordsOfADeviceFillEveryField) {
    ScopedSimDir dir;
    FakeIds ids;
    ids.productId = 0x0207; // Q28MVBTRGB receiver
    ids.manufacturer = "Corvyn Ltd";
    ids.product = "Q28 receiver";
    ids.identity = "ChipA,0042,KB,X9,Q28MVBTRGB,V3.10,2024-06-30 12:00:00";
    writeDescriptor(dir.path(), "rx", descriptorJson(ids));

    hidStu hid;
    firmwareStu fw;
    std::memset(&hid, 0xAB, sizeof hid);
    std::memset(&fw, 0xAB, sizeof fw);
    ASSERT_TRUE(CDravikHid_GetHidAndFirmwareInfoStu("sim:rx", &hid, &fw));
    EXPECT_EQ(hid.vendorId, 0x3A5C);
    EXPECT_EQ(hid.productId, 0x0207);
    EXPECT_STREQ(hid.hidPath, "sim:rx");
    EXPECT_STREQ(hid.hidManufacturer, "Corvyn Ltd");
    EXPECT_STREQ(hid.hidProduct, "Q28 receiver");
    EXPECT_STREQ(hid.hidName, "Q28MVBTRGB");
    EXPECT_STREQ(hid.hidFirmwareNUC, "1.02"); // release_number 258 = 0x0102
    EXPECT_EQ(hid.interfaceNumber, 1);
    EXPECT_EQ(hid.hidUsbOrDongle, 1);
    EXPECT_TRUE(zeroAfterText(hid.hidPath) && zeroAfterText(hid.hidManufacturer) &&
                zeroAfterText(hid.hidProduct) && zeroAfterText(hid.hidName) &&
                zeroAfterText(hid.hidFirmwareNUC));

    EXPECT_STREQ(fw.chip, "ChipA");
    EXPECT_STREQ(fw.number, "0042");
    EXPECT_STREQ(fw.kind, "KB");
    EXPECT_STREQ(fw.code, "X9");
    EXPECT_STREQ(fw.model, "Q28MVBTRGB");
    EXPECT_STREQ(fw.version, "V3.10");
    EXPECT_STREQ(fw.buildTime, "2024-06-30 12:00:00");
    EXPECT_STREQ(fw.identityText, ids.identity.c_str());
    EXPECT_TRUE(zeroAfterText(fw.chip) && zeroAfterText(fw.model) && zeroAfterText(fw.version) &&
                zeroAfterText(fw.buildTime) && zeroAfterText(fw.reserved320) &&
                zeroAfterText(fw.identityText));
}

TEST(SimEnumeration, ADeviceWithoutAFirmwareIdentityIsLeftOut) {
    ScopedSimDir dir;
    writeDescriptor(dir.path(), "mute",
                    "{\"vendor_id\": 14940, \"product_id\": 260, \"interface_number\": 1}");
    hidStu hid;
    firmwareStu fw;
    EXPECT_FALSE(CDravikHid_GetHidAndFirmwareInfoStu("sim:mute", &hid, &fw));
}

TEST(FirmwareIdentitySplit, FieldsAndBuildTime) {
    struct Case {
        const char* text;
        std::vector<std::string> fields;
    } cases[] = {
        {"a,b,c,d,e,f", {"a", "b", "c", "d", "e", "f", ""}},
        {"a,b,c,d,e,f,2024-01-01 10:00", {"a", "b", "c", "d", "e", "f", "2024-01-01 10:00"}},
        {"a,b,c,d,e,f,g,h", {"a", "b", "c", "d", "e", "f", "g,h"}},
        {"a,,c", {"a", "", "c", "", "", "", ""}},
        {"", {"", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dravik::FirmwareIdentity::split(c.text), c.fields) << c.text;

    // An over-long field is cut inside its own slot, at a character boundary.
    firmwareStu fw;
    std::string longChip(100, 'x');
    longChip[62] = '\xC3';
    longChip[63] = '\xA9';
    dravik::FirmwareIdentity::fill(longChip + ",n,k,c,m,v", &fw);
    EXPECT_EQ(std::string(fw.chip), std::string(62, 'x'));
    EXPECT_STREQ(fw.number, "n");
    EXPECT_STREQ(fw.version, "v");
}

TEST(SupportTables, OneSupportRecordPerWiredAndReceiverId) {
    std::list<supportInfoStu> support;
    CDravikHid_GetSupportInfoList(&support);
    std::map<std::string, std::set<int>> kinds;
    std::set<std::string> ids;
    for (const auto& s : support) {
        std::string vid = s.vidText, pid = s.pidText;
        ASSERT_EQ(vid.size(), 4u);
        ASSERT_EQ(pid.size(), 4u);
        for (char c : vid + pid)
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << vid << ":" << pid;
        EXPECT_TRUE(ids.insert(vid + pid).second) << "listed twice: " << vid << ":" << pid;
        kinds[s.modelCode].insert(s.hidUsbOrDongle);
        EXPECT_EQ(s.interfaceNumber, 1);
        for (char c : s.reserved)
            EXPECT_EQ(c, 0);
    }
    // Seven models; the two wireless ones also come through a receiver.
    std::map<std::string, std::set<int>> expected = {
        {"HW5370RGB", {0}}, {"T584BRGB", {0}},      {"T637RGB", {0}},       {"T41RGB", {0}},
        {"VD49RGB", {0}},   {"PL215BTRGB", {0, 1}}, {"Q28MVBTRGB", {0, 1}},
    };
    EXPECT_EQ(kinds, expected);
}

TEST(SupportTables, ModelMapHoldsTheSevenKeyboardsWithTheirLayouts) {
    std::map<std::string, hidInfoStu> models;
    CDravikHid_GetHidInfoStuMapList(&models);
    std::map<std::string, int> keys;
    for (const auto& [code, m] : models) {
        EXPECT_STREQ(m.deviceType, "keyboard") << code;
        EXPECT_EQ(code, std::string(m.hidName));
        EXPECT_GT(strlen(m.productName), 0u) << code;
        EXPECT_GT(strlen(m.likeName), 0u) << code;
        keys[code] = m.layoutKeyCount;
    }
    std::map<std::string, int> expected = {{"HW5370RGB", 104}, {"T584BRGB", 108}, {"T637RGB", 98},
                                           {"T41RGB", 104},    {"VD49RGB", 66},   {"PL215BTRGB", 108},
                                           {"Q28MVBTRGB", 82}};
    EXPECT_EQ(keys, expected);
}

// A backend standing in for hidapi: what it "sees", and who was spoken to.
class ScriptedBackend : public dravik::HidBackend {
public:
    std::vector<dravik::HidDeviceInfo> devices;
    std::vector<std::string> spokenTo;

    std::vector<dravik::HidDeviceInfo> enumerate() override { return devices; }
    std::unique_ptr<dravik::HidConnection> open(const std::string& path) override {
        spokenTo.push_back(path);
        return nullptr;
    }
    std::optional<std::string> readIdentity(const dravik::HidDeviceInfo& device) override {
        spokenTo.push_back(device.path);
        return std::string("c,n,k,d,m,v");
    }
};

dravik::HidDeviceInfo info(std::string path, uint16_t vid, uint16_t pid, int iface) {
    dravik::HidDeviceInfo i;
    i.path = std::move(path);
    i.vendorId = vid;
    i.productId = pid;
    i.interfaceNumber = iface;
    return i;
}

TEST(HidapiSideEnumeration, ForeignDevicesAreNeitherListedNorSpokenTo) {
    ScopedSimDir dir;
    auto hidapi = std::make_unique<ScriptedBackend>();
    ScriptedBackend* script = hidapi.get();
    script->devices = {
        info("/dev/hidraw3", 0x3A5C, 0x0104, 1),                  // T41RGB, our interface
        info("/dev/hidraw2", 0x3A5C, 0x0104, 0),                  // same keyboard, boot interface
        info("/dev/hidraw0", 0x046D, 0xC31C, 1),                  // someone's mouse
        info("/dev/hidraw1", 0x3A5C, 0x0206, 1),                  // PL215BTRGB receiver
        info("sim:ghost", 0x3A5C, 0x0104, 1),                     // cannot be hidapi's
        info("/dev/" + std::string(300, 'x'), 0x3A5C, 0x0105, 1), // cannot cross the boundary
    };
    dravik::TransportHub transport(dravik::ModelTable::builtin(),
                                   std::make_unique<dravik::SimBackend>(dir.path()), std::move(hidapi));
    std::vector<std::string> paths;
    for (const auto& d : transport.enumerator().supportedDevices())
        paths.push_back(d.info.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/dev/hidraw1", "/dev/hidraw3"}));

    hidStu hid;
    firmwareStu fw;
    for (const char* foreign : {"/dev/hidraw0", "/dev/hidraw2"})
        EXPECT_FALSE(transport.deviceAndFirmware(foreign, &hid, &fw)) << foreign;
    EXPECT_TRUE(script->spokenTo.empty()) << "asked a foreign device for its identity";

    ASSERT_TRUE(transport.deviceAndFirmware("/dev/hidraw1", &hid, &fw));
    EXPECT_STREQ(hid.hidName, "PL215BTRGB");
    EXPECT_EQ(hid.hidUsbOrDongle, 1);
    EXPECT_EQ(script->spokenTo, std::vector<std::string>{"/dev/hidraw1"});
}

TEST(HidapiFraming, ReadsKeepTheReportShape) {
    unsigned char raw[65];
    for (int i = 0; i < 65; ++i)
        raw[i] = static_cast<unsigned char>(0x80 + i);
    struct Case {
        int n;
        int result;
        int firstByte; // buf[0] expected (0xEE: left as it was), -1 when not checked
    } cases[] = {
        {64, 64, 0x80}, // numbered report: id at byte 0 already
        {63, 64, 0x00}, // unnumbered: id 0 put in front
        {65, 64, 0x80}, // oversized: cut to 64
        // Cut short: a failed exchange, nothing of it handed over as a report.
        {62, dravik::kReportCutShort, 0xEE},
        {10, dravik::kReportCutShort, 0xEE},
        {1, dravik::kReportCutShort, 0xEE},
        {0, 0, -1},
        {-1, -1, -1},
    };
    for (const auto& c : cases) {
        unsigned char buf[64];
        std::memset(buf, 0xEE, sizeof buf);
        EXPECT_EQ(dravik::HidapiConnection::shapeReport(raw, c.n, buf), c.result) << c.n;
        if (c.firstByte >= 0) {
            EXPECT_EQ(buf[0], c.firstByte) << c.n;
        }
        if (c.n == 63) {
            EXPECT_EQ(buf[63], raw[62]);
        }
    }
}

TEST(HidapiFraming, IdentityFeatureReport) {
    auto report = [](unsigned char id, unsigned char cmd, const char* text) {
        std::vector<unsigned char> r(65, 0);
        r[0] = id;
        r[1] = cmd;
        std::memcpy(r.data() + 6, text, strlen(text));
        return r;
    };
    struct Case {
        std::vector<unsigned char> r;
        int length;
        std::optional<std::string> identity;
    } cases[] = {
        {report(1, 0x0D, "c,n,k,d,T41RGB,v1"), 64, std::string("c,n,k,d,T41RGB,v1")},
        {report(2, 0x0D, "c,n,k,d,T41RGB,v1"), 64, std::nullopt}, // another report
        {report(1, 0x0E, "c,n,k,d,T41RGB,v1"), 64, std::nullopt}, // another command
        {report(1, 0x0D, ""), 64, std::nullopt},                  // says nothing
        {report(1, 0x0D, "c,n"), -1, std::nullopt},               // the request failed
        {report(1, 0x0D, "abcdef"), 9, std::string("abc")},       // only what arrived
        {report(1, 0x0D, "ChipM\xE9,n,k,d,m,v"), 64, std::string("ChipM\xC3\xA9,n,k,d,m,v")}, // Latin-1
    };
    for (const auto& c : cases)
        EXPECT_EQ(dravik::HidapiConnection::identityFromFeature(c.r.data(), c.length), c.identity);
}

} // namespace
