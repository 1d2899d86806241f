// Which keyboard may take which built-in image: the identity and version rules of both routes,
// and the ".ufw" container the chip-vendor library reads.
#include "FirmwareFormat.h"
#include "FirmwareImageCheck.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <gtest/gtest.h>

namespace fw = dravik::fw;

namespace {

void put(char* field, size_t size, const char* text) {
    std::memset(field, 0, size);
    std::strncpy(field, text, size - 1);
}

hidStructInfoAll keyboard(const char* model, const char* version, int dongle = 0) {
    hidStructInfoAll r;
    put(r.hidName, sizeof r.hidName, model);
    put(r.firmwareVersion, sizeof r.firmwareVersion, version);
    put(r.firmwareChip, sizeof r.firmwareChip, "CVK32F1");
    put(r.firmwareNumber, sizeof r.firmwareNumber, "01");
    put(r.firmwareCode, sizeof r.firmwareCode, "0105");
    r.hidUsbOrDongle = dongle;
    return r;
}

QByteArray binImage(const std::string& identity, size_t size = 0x12000) {
    std::vector<uint8_t> bytes(size, 0x77);
    fw::setBinIdentity(bytes, identity);
    bytes.resize(size);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

} // namespace

TEST(FirmwareVersions, TextOrderAfterFoldingCase) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"V2.00.02", "V2.00.01", 1},
        {"V2.00.02", "v2.00.02", 0},
        {"V2.00.10", "V2.00.9", -1},
        {"V2.00.02a", "V2.00.02", 1},
        {"", "V1", -1},
        {"\xe9", "z", 1},
    };
    for (const Case& c : cases) {
        const int r = FirmwareImageCheck::compareVersions(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(FirmwareImageChoice, RouteAndNamePerModelAndConnection) {
    EXPECT_EQ(FirmwareImageCheck::imageName("VD49RGB", 0), "VD49RGB.bin");
    EXPECT_EQ(FirmwareImageCheck::imageName("VD49RGB", 2), "VD49RGB_Dongle.bin");
    EXPECT_EQ(FirmwareImageCheck::imageName("PL215BTRGB", 0), "PL215BTRGB.ufw");
    EXPECT_EQ(FirmwareImageCheck::imageName("Q28MVBTRGB", 1), "Q28MVBTRGB_Dongle.ufw");
    EXPECT_EQ(FirmwareImageCheck::imageName("vd49rgb", 0), "") << "the model code is matched exactly";
    EXPECT_EQ(FirmwareImageCheck::imageName("T41RGB", 0), "");
}

TEST(FirmwareBinRule, IdentityFieldsAndNewerVersion) {
    struct Case {
        std::string identity;
        const char* keyboardVersion;
        bool upgradeable;
        const char* why;
    } cases[] = {
        {"CVK32F1,01,keyboard,0105,vd49rgb,V2.00.02", "V2.00.01", true, "model in lower case still matches"},
        {"CVK32F1,01,keyboard,0105,VD49RGB,V2.00.02", "v2.00.02", false, "equal ignoring case"},
        {"CVK32F1,01,keyboard,0105,VD49RGB,V2.00.10", "V2.00.9", false, "text order, not numbers"},
        {"CVK32F1,01,keyboard,0105,VD49RGB,V2.00.02a", "V2.00.02", true, "a longer version is newer"},
        {"CVK32F1,01,keyboard,0105,VD49RGB", "V1", false, "five fields: no version"},
        {"CVK32F1,01,keyboard,0105,VD49RGB,V2,extra,more", "V1", true, "fields after the sixth ignored"},
        {"CVK32F1,01,other,0105,VD49RGB,V2", "V1", true, "the kind is not compared"},
        {"CVK32F2,01,keyboard,0105,VD49RGB,V2", "V1", false, "another chip"},
        {"CVK32F1,02,keyboard,0105,VD49RGB,V2", "V1", false, "another number"},
        {"CVK32F1,01,keyboard,0106,VD49RGB,V2", "V1", false, "another code"},
    };
    for (const Case& c : cases) {
        QString version;
        EXPECT_EQ(FirmwareImageCheck::binUpgradeable(binImage(c.identity),
                                                     keyboard("VD49RGB", c.keyboardVersion), &version),
                  c.upgradeable)
            << c.why;
        if (c.upgradeable) {
            EXPECT_EQ(version, QString::fromStdString(c.identity).section(',', 5, 5)) << c.why;
        }
    }
    // An image that ends before the identity reads an empty one.
    EXPECT_FALSE(
        FirmwareImageCheck::binUpgradeable(QByteArray(0x10000, 'x'), keyboard("VD49RGB", ""), nullptr));
}

TEST(FirmwareUfwRule, ModelExactAndNewerVersion) {
    EXPECT_TRUE(FirmwareImageCheck::ufwUpgradeable("PL215BTRGB", "V1.1", keyboard("PL215BTRGB", "V1.0.0")));
    EXPECT_FALSE(FirmwareImageCheck::ufwUpgradeable("pl215btrgb", "V1.1", keyboard("PL215BTRGB", "V1.0.0")));
    EXPECT_FALSE(FirmwareImageCheck::ufwUpgradeable("PL215BTRGB", "V1.1", keyboard("PL215BTRGB", "v1.1")));
}

TEST(FirmwareUfwContainer, RoundTripAndDamage) {
    const std::vector<uint8_t> payload(5000, 0x42);
    std::vector<uint8_t> file = fw::buildUfw("PL215BTRGB", "V1.1", payload);
    fw::UfwImage image;
    std::string why;
    ASSERT_TRUE(fw::parseUfw(file.data(), file.size(), &image, &why)) << why;
    EXPECT_EQ(image.model, "PL215BTRGB");
    EXPECT_EQ(image.version, "V1.1");
    EXPECT_EQ(image.payload, payload);

    std::vector<uint8_t> flipped = file;
    flipped[fw::kUfwHeader + 10] ^= 1;
    EXPECT_FALSE(fw::parseUfw(flipped.data(), flipped.size(), nullptr, &why));
    std::vector<uint8_t> cut(file.begin(), file.end() - 1);
    EXPECT_FALSE(fw::parseUfw(cut.data(), cut.size(), nullptr, &why));
    EXPECT_FALSE(fw::parseUfw(file.data(), 10, nullptr, &why));
}

// The check of the images the program carries, with a stand-in for the chip-vendor library's
// reading calls.
namespace {
QByteArray g_loaded;
int loadUfw(const unsigned char* data, int size) {
    g_loaded = QByteArray(reinterpret_cast<const char*>(data), size);
    return fw::parseUfw(data, size_t(size), nullptr, nullptr) ? 0 : -6;
}
int ufwCrc(uint16_t*, uint32_t*) {
    return 0;
}
int ufwName(char* name, int, char* version, int) {
    fw::UfwImage image;
    fw::parseUfw(reinterpret_cast<const uint8_t*>(g_loaded.constData()), size_t(g_loaded.size()), &image,
                 nullptr);
    std::strcpy(name, image.model.c_str());
    std::memcpy(version, image.version.data(), 4);
    return 0;
}
} // namespace

TEST(FirmwareImageCheck, BuiltInImagesAgainstKeyboards) {
    FirmwareImageCheck::ChipVendorCalls calls;
    calls.JL_loadUfwData = loadUfw;
    calls.JL_getUfwCrc = ufwCrc;
    calls.JL_getUfwPidVid = ufwName;
    const FirmwareImageCheck check(calls);
    QString version;
    EXPECT_TRUE(check.isFirmwareUpgradeable(keyboard("VD49RGB", "V1.0.0"), &version));
    EXPECT_EQ(version, "V1.0.1");
    EXPECT_FALSE(check.isFirmwareUpgradeable(keyboard("VD49RGB", "V1.0.1"), &version)) << "already on it";
    EXPECT_FALSE(check.isFirmwareUpgradeable(keyboard("VD49RGB", "V1.0.0", 2), &version))
        << "no receiver image";
    EXPECT_TRUE(check.isFirmwareUpgradeable(keyboard("PL215BTRGB", "V1.0.0"), &version));
    EXPECT_EQ(version, "V1.1");
    EXPECT_FALSE(check.isFirmwareUpgradeable(keyboard("Q28MVBTRGB", "V1.0.0"), &version))
        << "no image shipped";
    EXPECT_FALSE(check.isFirmwareUpgradeable(keyboard("T41RGB", "V1.0.0"), &version));

    const FirmwareImageCheck withoutLibrary{FirmwareImageCheck::ChipVendorCalls{}};
    EXPECT_FALSE(withoutLibrary.isFirmwareUpgradeable(keyboard("PL215BTRGB", "V1.0.0"), &version));
}
