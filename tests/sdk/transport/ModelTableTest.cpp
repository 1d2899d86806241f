// The supported-model table: the shipped file, and the inputs it must refuse.
#include "ModelTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

TEST(ShippedModelTable, HoldsTheSevenModelsWithLayoutFiles) {
    const auto& table = dravik::ModelTable::builtin();
    struct Expect {
        int keys;
        int sideLeds;
        bool wireless;
    };
    // Key counts and side LEDs as the keyboards are documented; the two "BT" models also
    // come through a receiver.
    std::map<std::string, Expect> expected = {
        {"HW5370RGB", {104, 0, false}}, {"T584BRGB", {108, 0, false}}, {"T637RGB", {98, 0, false}},
        {"T41RGB", {104, 33, false}},   {"VD49RGB", {66, 0, false}},   {"PL215BTRGB", {108, 51, true}},
        {"Q28MVBTRGB", {82, 45, true}},
    };
    ASSERT_EQ(table.models().size(), expected.size());
    for (const auto& m : table.models()) {
        auto it = expected.find(m.model);
        ASSERT_NE(it, expected.end()) << m.model;
        EXPECT_EQ(m.keys, it->second.keys) << m.model;
        EXPECT_EQ(m.sideLeds, it->second.sideLeds) << m.model;
        EXPECT_EQ(m.receiver.has_value(), it->second.wireless) << m.model;
        EXPECT_EQ(m.deviceType, "keyboard") << m.model;
        EXPECT_FALSE(m.product.empty() || m.device.empty()) << m.model;
        EXPECT_TRUE(m.layout.has_value()) << m.model << ": every shipped model has its key-layout file";
        auto match = table.match(m.wired);
        EXPECT_EQ(match.model, &m);
        EXPECT_FALSE(match.receiver);
        if (m.receiver) {
            match = table.match(*m.receiver);
            EXPECT_EQ(match.model, &m);
            EXPECT_TRUE(match.receiver);
        }
    }
    // The firmware-update ids are never taken for a keyboard.
    for (auto id : {dravik::UsbId{0x0416, 0x3F00}, dravik::UsbId{0x1FC9, 0xF7DF}}) {
        EXPECT_TRUE(table.isUpdateMode(id));
        EXPECT_EQ(table.match(id).model, nullptr);
    }
}

std::string model(const std::string& fields) {
    return "{\"model\": \"M1\", \"product\": \"P\", \"device\": \"D\", \"deviceType\": \"keyboard\", "
           "\"keys\": 104, \"sideLeds\": 0, \"interface\": 1, \"usagePage\": 65280, \"usage\": 1, "
           "\"wired\": {\"vid\": \"3A5C\", \"pid\": \"0101\"}" +
           fields + "}";
}

std::string layout(const std::string& sideRing, int width = 669, int sideValid = 0) {
    return "{\"width\": " + std::to_string(width) +
           ", \"height\": 210, \"introduction\": \"104Key\", "
           "\"sideValid\": " +
           std::to_string(sideValid) +
           ", \"hidDeviceType\": 2, \"keyGrid\": \"full\", "
           "\"sideRing\": " +
           (sideRing.empty() ? "null" : sideRing) + "}";
}

TEST(ModelTableParse, ReadsTheLayoutWhereThereIsOne) {
    dravik::ModelTable table;
    std::string error;
    ASSERT_TRUE(table.parse("{\"models\": [" + model(", \"layout\": " + layout("\"t41\"")) + "]}", &error))
        << error;
    ASSERT_TRUE(table.models().at(0).layout.has_value());
    const dravik::ModelLayout& l = *table.models().at(0).layout;
    EXPECT_EQ(l.width, 669);
    EXPECT_EQ(l.height, 210);
    EXPECT_EQ(l.introduction, "104Key");
    EXPECT_EQ(l.hidDeviceType, 2);
    EXPECT_EQ(l.keyGrid, "full");
    EXPECT_EQ(l.sideRing, "t41");
    ASSERT_TRUE(table.parse("{\"models\": [" + model("") + "]}"));
    EXPECT_FALSE(table.models().at(0).layout.has_value()) << "a model without a key-layout file";
}

TEST(ModelTableParse, RefusesMalformedTables) {
    const std::string good = model("");
    const std::string second = "{\"model\": \"M2\", \"product\": \"P\", \"device\": \"D\", \"deviceType\": "
                               "\"keyboard\", \"keys\": 66, "
                               "\"sideLeds\": 0, \"interface\": 1, \"usagePage\": 65280, \"usage\": 1, "
                               "\"wired\": {\"vid\": \"3A5C\", \"pid\": \"0101\"}}";
    std::string withoutWidth = layout("");
    withoutWidth.erase(withoutWidth.find("\"width\": 669, "), 14);
    struct Case {
        const char* why;
        std::string json;
    } cases[] = {
        {"not JSON", "{\"models\": ["},
        {"not an object", "[]"},
        {"no models", "{}"},
        {"models not a list", "{\"models\": {}}"},
        {"empty list", "{\"models\": []}"},
        {"entry not an object", "{\"models\": [42]}"},
        {"no model code",
         "{\"models\": [" + std::string(good).replace(good.find("\"M1\""), 4, "\"\"") + "]}"},
        {"keys as text", "{\"models\": [" + std::string(good).replace(good.find("104"), 3, "\"104\"") + "]}"},
        {"zero keys", "{\"models\": [" + std::string(good).replace(good.find("104"), 3, "0") + "]}"},
        {"too many keys", "{\"models\": [" + std::string(good).replace(good.find("104"), 3, "500") + "]}"},
        {"negative side LEDs",
         "{\"models\": [" + std::string(good).replace(good.find("\"sideLeds\": 0"), 13, "\"sideLeds\": -1") +
             "]}"},
        {"short vid", "{\"models\": [" + std::string(good).replace(good.find("3A5C"), 4, "3A5") + "]}"},
        {"non-hex pid", "{\"models\": [" + std::string(good).replace(good.find("0101"), 4, "01G1") + "]}"},
        {"bad receiver", "{\"models\": [" + model(", \"receiver\": {\"vid\": \"3A5C\"}") + "]}"},
        {"listed twice", "{\"models\": [" + good + ", " + good + "]}"},
        {"id shared by two models", "{\"models\": [" + good + ", " + second + "]}"},
        {"bad update id",
         "{\"models\": [" + good + "], \"updateModeIds\": [{\"vid\": \"x\", \"pid\": \"1\"}]}"},
        {"layout not an object", "{\"models\": [" + model(", \"layout\": 3") + "]}"},
        {"layout without a width", "{\"models\": [" + model(", \"layout\": " + withoutWidth) + "]}"},
        {"layout of zero width", "{\"models\": [" + model(", \"layout\": " + layout("", 0)) + "]}"},
        {"side ring as a number", "{\"models\": [" + model(", \"layout\": " + layout("3")) + "]}"},
        {"more valid side lights than side lights",
         "{\"models\": [" + model(", \"layout\": " + layout("null", 669, 1)) + "]}"},
    };
    for (const auto& c : cases) {
        dravik::ModelTable table;
        std::string error;
        EXPECT_FALSE(table.parse(c.json, &error)) << c.why;
        EXPECT_TRUE(table.models().empty()) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
    dravik::ModelTable table;
    EXPECT_TRUE(table.parse("{\"models\": [" + good + "]}")) << "the well-formed base of the cases above";
}

} // namespace
