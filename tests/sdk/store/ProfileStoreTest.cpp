// The profile store through the CDravikXML_* calls, against real files in a temporary folder.
#include "StoreTestFiles.h"

#include "core/TextCopy.h"
#include "store/StoreDocument.h"

#include <cstring>
#include <pugixml.hpp>

using namespace storetest;
using dravik::copyField;
using dravik::fieldText;
using Nodes = std::vector<std::pair<std::string, std::string>>;

namespace {

keyOperateInfo presetKeyRecord() {
    keyOperateInfo r;
    std::memset(&r, 'Z', sizeof r);
    copyField(r.keyCode, "-1");
    copyField(r.type, "-1");
    return r;
}

colorInfoData light(int hidType, int ledType, int seed) {
    return colorInfoData{hidType,  ledType,  seed + 1, seed + 2,       seed + 3, seed + 4,  seed + 5,
                         seed + 6, seed + 7, seed + 8, (seed + 9) % 8, seed % 2, seed + 10, -seed};
}

bool sameLight(const colorInfoData& a, const colorInfoData& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class ProfileStoreTest : public StoreTest {};

TEST_F(ProfileStoreTest, NewFileHasNoProfilesAndNoCurrentIndex) {
    std::string p = path("appProfile_Default.xml");
    EXPECT_EQ(CDravikXML_CheckStoreFile(p.c_str()), 1);
    ASSERT_EQ(CDravikXML_CreateXMLFile(p.c_str()), 0);
    EXPECT_EQ(CDravikXML_CheckStoreFile(p.c_str()), 0);
    EXPECT_EQ(CDravikXML_GetCreateXMLFileProfileIndex(p.c_str()), -1);
    EXPECT_TRUE(profileNodes(p).empty());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(p.c_str()));
    EXPECT_STREQ(doc.document_element().name(), "dravikStore");
    EXPECT_STREQ(doc.document_element().attribute("version").value(), "1");
}

TEST_F(ProfileStoreTest, ProfilesStaySortedThroughResetAndCreate) {
    std::string p = makeProfileFile("layer.xml", {3, 1, 2});
    EXPECT_EQ(profileNodes(p), (Nodes{{"1", "Profile1"}, {"2", "Profile2"}, {"3", "Profile3"}}));

    // Reset of profile 2: delete, then create with the same index and name.
    ASSERT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(p.c_str(), "2", "4", "A", "2", "1", "1", "x"), 0);
    ASSERT_EQ(CDravikXML_DeleteProFileSelectedNode(p.c_str(), "2"), 0);
    ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(p.c_str(), "2", "Profile2", 0), 0);
    EXPECT_EQ(profileNodes(p), (Nodes{{"1", "Profile1"}, {"2", "Profile2"}, {"3", "Profile3"}}));
    std::list<std::string> keys;
    CDravikXML_ProFileKeyInfoSelectAll(p.c_str(), "2", &keys);
    EXPECT_TRUE(keys.empty()) << "a reset profile keeps none of its items";

    // The page's next create uses the last node's index plus one: it must not collide.
    auto nodes = profileNodes(p);
    std::string next = std::to_string(std::stoi(nodes.back().first) + 1);
    EXPECT_FALSE(CDravikXML_IsExistenceSelectProfileNode(p.c_str(), next.c_str()));
    EXPECT_EQ(CDravikXML_CreateProFileXmlParentNode(p.c_str(), next.c_str(), "Profile4", 0), 0);
    EXPECT_EQ(profileNodes(p).back(), (std::pair<std::string, std::string>{"4", "Profile4"}));
}

TEST_F(ProfileStoreTest, CreateRefusesBadIndicesDuplicatesAndAnEleventhProfile) {
    std::string p = makeProfileFile("layer.xml", {1});
    for (const char* bad : {"", "abc", "0", "-1", "1x", " 2", "2.0", "99999999999"})
        EXPECT_EQ(CDravikXML_CreateProFileXmlParentNode(p.c_str(), bad, "X", 0), -1) << '"' << bad << '"';
    EXPECT_EQ(CDravikXML_CreateProFileXmlParentNode(p.c_str(), nullptr, "X", 0), -1);
    EXPECT_EQ(CDravikXML_CreateProFileXmlParentNode(p.c_str(), "1", "Again", 0), -1);
    for (int i = 2; i <= 10; ++i)
        ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(p.c_str(), std::to_string(i).c_str(), "P", 0), 0);
    std::string before = readFile(p);
    EXPECT_EQ(CDravikXML_CreateProFileXmlParentNode(p.c_str(), "11", "Eleventh", 0), -1);
    EXPECT_EQ(readFile(p), before);
    EXPECT_EQ(profileNodes(p).size(), 10u);
}

TEST_F(ProfileStoreTest, CurrentIndexFollowsTheStoredProfileOrFallsBackToTheFirst) {
    std::string p = makeProfileFile("layer.xml", {2, 5, 7});
    struct Step {
        const char* what;
        int set; // 0: no set
        int setResult;
        const char* remove; // profile deleted before reading
        int expected;
    };
    const Step steps[] = {
        {"nothing stored: the first profile", 0, 0, nullptr, 2},
        {"stored index that exists", 5, 0, nullptr, 5},
        {"index naming no profile is refused", 9, -1, nullptr, 5},
        {"zero is refused", 0, 0, nullptr, 5},
        {"the stored profile is deleted", 0, 0, "5", 2},
        {"first profile deleted too", 0, 0, "2", 7},
        {"no profile left", 0, 0, "7", -1},
    };
    for (const auto& s : steps) {
        if (s.set) {
            EXPECT_EQ(CDravikXML_ModifyXMLFileProfileIndex(p.c_str(), s.set), s.setResult) << s.what;
        }
        if (s.remove) {
            ASSERT_EQ(CDravikXML_DeleteProFileSelectedNode(p.c_str(), s.remove), 0) << s.what;
        }
        EXPECT_EQ(CDravikXML_GetCreateXMLFileProfileIndex(p.c_str()), s.expected) << s.what;
    }
    EXPECT_EQ(CDravikXML_ModifyXMLFileProfileIndex(p.c_str(), 0), -1);
    EXPECT_EQ(CDravikXML_DeleteProFileSelectedNode(p.c_str(), "5"), -1) << "nothing left to delete";
}

TEST_F(ProfileStoreTest, NodeInfoCarriesTheNameAndIsZeroedOnFailure) {
    std::string p = makeProfileFile("layer.xml", {1});
    struct Case {
        const char* given;
        const char* stored;
    };
    const Case cases[] = {
        {"Gaming \"quoted\" & <tagged>", "Gaming \"quoted\" & <tagged>"},
        {"line one\nline two", "line one\nline two"},
        {"Caf\xe9 Latin-1", "Caf\xc3\xa9 Latin-1"},
        {"\xf0\x9f\x8e\xae emoji", "\xf0\x9f\x8e\xae emoji"},
        {"bell\x07gone", "bellgone"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(CDravikXML_ModifyProfileNodeInfo(p.c_str(), "1", c.given), 0) << c.given;
        dravik::StoreDocument::clearCache(); // read back from the file, not the parsed copy
        profileNodeInfo info;
        std::memset(&info, 0x55, sizeof info);
        ASSERT_TRUE(CDravikXML_SelectProfileNodeInfo(p.c_str(), "1", &info));
        EXPECT_STREQ(info.name, c.stored);
        EXPECT_STREQ(info.index, "1");
        EXPECT_EQ(profileNodes(p).front().second, c.stored);
        EXPECT_TRUE(isStrictXml(readFile(p))) << c.given;
    }
    // A name longer than the record is cut at a character boundary, never mid-character.
    std::string longName(637, 'n');
    longName += "\xc3\xa9\xc3\xa9";
    ASSERT_EQ(CDravikXML_ModifyProfileNodeInfo(p.c_str(), "1", longName.c_str()), 0);
    profileNodeInfo info;
    ASSERT_TRUE(CDravikXML_SelectProfileNodeInfo(p.c_str(), "1", &info));
    EXPECT_EQ(std::string(info.name), longName.substr(0, 639));

    std::memset(&info, 0x55, sizeof info);
    EXPECT_FALSE(CDravikXML_SelectProfileNodeInfo(p.c_str(), "4", &info));
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&info);
    for (std::size_t i = 0; i < sizeof info; ++i)
        ASSERT_EQ(bytes[i], 0) << "byte " << i;
}

TEST_F(ProfileStoreTest, KeyItemValuesRoundTripThroughTheFile) {
    std::string p = makeProfileFile("layer.xml", {1});
    struct Case {
        const char* what;
        std::string value;
    };
    const Case cases[] = {
        {"plain", "hello"},
        {"empty", ""},
        {"markup characters", "a<b & \"c\" 'd' >"},
        {"newlines and tabs", "first\nsecond\n\tindented\n"},
        {"carriage returns", "dos\r\nline\r"},
        {"control characters", std::string("nul-free \x01\x02\x1b[0m end")},
        {"whitespace only", "  \n "},
        {"emoji", "\xf0\x9f\x98\x80\xe2\x9c\x93"},
        {"not UTF-8", "caf\xe9"},
        {"longest value", std::string(5119, 'v')},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(CDravikXML_DeleteProFileMacroWithKeyInfoItem(p.c_str(), "1", "40", "Enter"), 0) << c.what;
        ASSERT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(p.c_str(), "1", "40", "Enter", "4", "1", "2",
                                                            c.value.c_str()),
                  0)
            << c.what;
        for (bool reparse : {false, true}) {
            if (reparse)
                dravik::StoreDocument::clearCache();
            keyOperateInfo r = presetKeyRecord();
            ASSERT_EQ(CDravikXML_SelectProFileKeyOperateInfo(p.c_str(), "1", "40", &r), 0) << c.what;
            EXPECT_STREQ(r.keyCode, "40");
            EXPECT_STREQ(r.keyName, "Enter");
            EXPECT_STREQ(r.type, "4");
            EXPECT_STREQ(r.p1, "1");
            EXPECT_STREQ(r.p2, "2");
            EXPECT_EQ(std::string(r.value), c.value) << c.what << (reparse ? " (from the file)" : "");
        }
        EXPECT_TRUE(isStrictXml(readFile(p))) << c.what;
    }
}

TEST_F(ProfileStoreTest, KeyItemsAreOnePerKeyAndAMissingItemLeavesTheRecordAlone) {
    std::string p = makeProfileFile("layer.xml", {1, 2});
    ASSERT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(p.c_str(), "1", "4", "A", "1", "1", "1", "3"), 0);
    ASSERT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(p.c_str(), "1", "5", "B", "1", "2", "1", "3"), 0);
    ASSERT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(p.c_str(), "1", "6", "C", "2", "1", "1", "3"), 0);
    // Adding a key that has an item replaces it (the Latin-1 name is stored as UTF-8).
    ASSERT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(p.c_str(), "1", "5", "\xe9", "1", "1", "1", "7"), 0);

    std::list<std::string> keys;
    ASSERT_EQ(CDravikXML_ProFileKeyInfoSelectAll(p.c_str(), "1", &keys), 0);
    EXPECT_EQ(keys, (std::list<std::string>{"4", "5", "6"}));
    keyOperateInfo r = presetKeyRecord();
    ASSERT_EQ(CDravikXML_SelectProFileKeyOperateInfo(p.c_str(), "1", "5", &r), 0);
    EXPECT_STREQ(r.keyName, "\xc3\xa9");
    EXPECT_STREQ(r.value, "7");

    struct Count {
        const char* type;
        const char* value;
        int expected;
    };
    for (const Count& c :
         {Count{"1", "3", 1}, Count{"1", "7", 1}, Count{"2", "3", 1}, Count{"1", "9", 0}, Count{"3", "3", 0}})
        EXPECT_EQ(CDravikXML_GetProFileValueNum(p.c_str(), "1", c.type, c.value), c.expected)
            << c.type << "/" << c.value;
    EXPECT_EQ(CDravikXML_GetProFileValueNum(p.c_str(), "9", "1", "3"), 0);

    // Deleting matches by key code alone, whatever name comes with it.
    ASSERT_EQ(CDravikXML_DeleteProFileMacroWithKeyInfoItem(p.c_str(), "1", "5", "something else"), 0);
    keyOperateInfo untouched = presetKeyRecord();
    keyOperateInfo probe = untouched;
    EXPECT_EQ(CDravikXML_SelectProFileKeyOperateInfo(p.c_str(), "1", "5", &probe), -1);
    EXPECT_EQ(std::memcmp(&probe, &untouched, sizeof probe), 0);
    EXPECT_EQ(CDravikXML_SelectProFileKeyOperateInfo(p.c_str(), "2", "4", &probe), -1) << "other profile";
    EXPECT_EQ(CDravikXML_SelectProFileKeyOperateInfo(p.c_str(), "3", "4", &probe), -1) << "no profile";
    EXPECT_EQ(std::memcmp(&probe, &untouched, sizeof probe), 0);
}

TEST_F(ProfileStoreTest, ValueLongerThanTheRecordIsRefused) {
    std::string p = makeProfileFile("layer.xml", {1});
    std::string before = readFile(p);
    std::string value(5120, 'x');
    EXPECT_EQ(
        CDravikXML_AddProFileMacroWithKeyInfoItem(p.c_str(), "1", "4", "A", "3", "1", "1", value.c_str()),
        -1);
    EXPECT_EQ(readFile(p), before);
}

TEST_F(ProfileStoreTest, MacroCopiesRoundTripAndReplace) {
    std::string p = makeProfileFile("layer.xml", {1});
    std::list<keyOrMouseEventInfo> events{makeEvent("1", "0", "key", "4", "A", "down"),
                                          makeEvent("1", "35", "key", "4", "A", "up"),
                                          makeEvent("2", "10", "mouse", "513", "Left \"btn\"", "down"),
                                          makeEvent("2", "65535", "mouse", "514", "Left \"btn\"", "up")};
    ASSERT_EQ(CDravikXML_AddProFileBindMacroItem(p.c_str(), "1", events, "3", "Macro3"), 0);
    ASSERT_EQ(CDravikXML_AddProFileBindMacroItem(p.c_str(), "1", {}, "1", "Macro1"), 0);
    dravik::StoreDocument::clearCache();

    std::list<keyOrMouseEventInfo> got;
    ASSERT_EQ(CDravikXML_ProFileMacroWithKeyInfoSelectAll(p.c_str(), "1", "3", "", &got), 0);
    ASSERT_EQ(got.size(), events.size());
    auto e = events.begin();
    for (const auto& g : got)
        EXPECT_EQ(std::memcmp(&g, &*e++, sizeof g), 0);

    // Adding the copy again replaces it; deleting removes it.
    ASSERT_EQ(CDravikXML_AddProFileBindMacroItem(p.c_str(), "1", {events.front()}, "3", "Macro3"), 0);
    got.clear();
    CDravikXML_ProFileMacroWithKeyInfoSelectAll(p.c_str(), "1", "3", "", &got);
    EXPECT_EQ(eventSummary(got), (std::vector<std::string>{"1:down"}));
    ASSERT_EQ(CDravikXML_DeleteProFileBindMacroNode(p.c_str(), "1", "3", "Macro3"), 0);
    got.clear();
    EXPECT_EQ(CDravikXML_ProFileMacroWithKeyInfoSelectAll(p.c_str(), "1", "3", "", &got), -1);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(CDravikXML_ProFileMacroWithKeyInfoSelectAll(p.c_str(), "1", "1", "", &got), 0);
}

TEST_F(ProfileStoreTest, LightItemsAndTheModeInUse) {
    std::string p = makeProfileFile("layer.xml", {1});
    // With nothing stored the mode in use is -1; then the first stored item of that target.
    EXPECT_EQ(CDravikXML_SelectProFileMouseLightTypeUsingIndex(p.c_str(), "1", 0), -1);
    ASSERT_EQ(CDravikXML_AddProFileLightInfoItem(p.c_str(), "1", light(0, 2, 10)), 0);
    ASSERT_EQ(CDravikXML_AddProFileLightInfoItem(p.c_str(), "1", light(0, 5, 20)), 0);
    ASSERT_EQ(CDravikXML_AddProFileLightInfoItem(p.c_str(), "1", light(1, 2, 30)), 0);
    ASSERT_EQ(CDravikXML_AddProFileLightInfoItem(p.c_str(), "1", light(2, 2, 40)), 0);
    EXPECT_EQ(CDravikXML_SelectProFileMouseLightTypeUsingIndex(p.c_str(), "1", 0), 2);
    EXPECT_EQ(CDravikXML_SelectProFileMouseLightTypeUsingIndex(p.c_str(), "1", 3), -1);
    ASSERT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(p.c_str(), "1", 0, 5), 0);
    ASSERT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(p.c_str(), "1", 1, 10), 0);
    EXPECT_EQ(CDravikXML_SelectProFileMouseLightTypeUsingIndex(p.c_str(), "1", 0), 5);
    EXPECT_EQ(CDravikXML_SelectProFileMouseLightTypeUsingIndex(p.c_str(), "1", 1), 10);
    EXPECT_EQ(CDravikXML_SelectProFileMouseLightTypeUsingIndex(p.c_str(), "1", 2), 2);

    // Add of an existing (hidType, ledType) and modify both replace the item.
    ASSERT_EQ(CDravikXML_AddProFileLightInfoItem(p.c_str(), "1", light(0, 5, 50)), 0);
    ASSERT_EQ(CDravikXML_ModifyProFileLightInfoItem(p.c_str(), "1", 1, 2, light(1, 2, 60)), 0);
    ASSERT_EQ(CDravikXML_ModifyProFileLightSynchronizeStatus(p.c_str(), "1", 1), 0);
    dravik::StoreDocument::clearCache();
    struct Expect {
        int hid, led, seed;
    };
    for (const Expect& x : {Expect{0, 2, 10}, Expect{0, 5, 50}, Expect{1, 2, 60}, Expect{2, 2, 40}}) {
        colorInfoData got{};
        ASSERT_TRUE(CDravikXML_SelectProfileColorDataInfo(p.c_str(), "1", x.hid, x.led, &got));
        EXPECT_TRUE(sameLight(got, light(x.hid, x.led, x.seed))) << x.hid << "/" << x.led;
        EXPECT_TRUE(CDravikXML_IsProFileAlreadyHaveLightInfo(p.c_str(), "1", x.hid, x.led));
    }
    colorInfoData untouched = light(9, 9, 9), got = untouched;
    EXPECT_FALSE(CDravikXML_SelectProfileColorDataInfo(p.c_str(), "1", 1, 5, &got));
    EXPECT_TRUE(sameLight(got, untouched));
    EXPECT_FALSE(CDravikXML_IsProFileAlreadyHaveLightInfo(p.c_str(), "1", 1, 5));
    EXPECT_FALSE(CDravikXML_IsProFileAlreadyHaveLightInfo(p.c_str(), "2", 0, 2));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(p.c_str()));
    EXPECT_EQ(doc.select_nodes("//profile/light").size(), 4u);
    EXPECT_STREQ(doc.select_node("//profile/lightSync").node().attribute("status").value(), "1");
}

TEST_F(ProfileStoreTest, NoLightItemOrModeInUseIsStoredForModeMinusOne) {
    std::string p = makeProfileFile("layer.xml", {1});
    ASSERT_EQ(CDravikXML_AddProFileLightInfoItem(p.c_str(), "1", light(1, 4, 10)), 0);
    std::string before = readFile(p);
    // A page that got -1 ("no mode in use") and passed it on unchanged.
    EXPECT_EQ(CDravikXML_AddProFileLightInfoItem(p.c_str(), "1", light(1, -1, 20)), -1);
    EXPECT_EQ(CDravikXML_ModifyProFileLightInfoItem(p.c_str(), "1", 1, -1, light(1, -1, 30)), -1);
    EXPECT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(p.c_str(), "1", 1, -1), -1);
    EXPECT_EQ(readFile(p), before);
    EXPECT_FALSE(CDravikXML_IsProFileAlreadyHaveLightInfo(p.c_str(), "1", 1, -1));
    EXPECT_EQ(CDravikXML_SelectProFileMouseLightTypeUsingIndex(p.c_str(), "1", 1), 4)
        << "still the first stored item's mode";
}

TEST_F(ProfileStoreTest, CustomLightsKeepTheirKeysNamesAndState) {
    std::string p = makeProfileFile("layer.xml", {1});
    const char* names[] = {"Alphabets", "WASD+Arrows", "Custom 3", "Custom 4", "Custom 5"};
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(CDravikXML_AddProFileCustomLightNode(p.c_str(), "1", std::to_string(i).c_str(), names[i],
                                                       i < 2 ? "Using" : "UnUsing", i < 2 ? i : -1),
                  0);
    customLightDataInfo q{};
    copyField(q.keyCode, "20");
    copyField(q.keyName, "Q");
    q.row = 2, q.column = 1, q.R = 0, q.G = 0, q.B = 255, q.transparentNum = 128;
    customLightDataInfo latin = q;
    copyField(latin.keyCode, "51");
    copyField(latin.keyName, "\xa7 \xb4"); // a Latin-1 key label from the keyboard view
    latin.row = 3, latin.column = 11, latin.R = 255, latin.B = 0;
    ASSERT_EQ(CDravikXML_AddProFileCustomLightDataInfo(p.c_str(), "1", "0", q), 0);
    ASSERT_EQ(CDravikXML_AddProFileCustomLightDataInfo(p.c_str(), "1", "0", latin), 0);
    EXPECT_EQ(CDravikXML_AddProFileCustomLightDataInfo(p.c_str(), "1", "7", q), -1) << "no such custom light";
    ASSERT_EQ(CDravikXML_ModifyProFileCustomLightNodeUsingStatus(p.c_str(), "1", "2", "Using", 0), 0);
    std::string longName = std::string(62, 'L') + "\xc3\xa9\xc3\xa9";
    ASSERT_EQ(CDravikXML_ModifyProFileCustomLightNodeName(p.c_str(), "1", "3", longName.c_str()), 0);
    dravik::StoreDocument::clearCache();

    std::list<customLightNode> nodes;
    ASSERT_EQ(CDravikXML_SelectProFileCustomLightAllNodes(p.c_str(), "1", &nodes), 0);
    ASSERT_EQ(nodes.size(), 5u);
    auto n = nodes.begin();
    EXPECT_STREQ(n->index, "0");
    EXPECT_STREQ(n->name, "Alphabets");
    EXPECT_STREQ(n->isUsing, "Using");
    EXPECT_EQ(n->usingFlagIndex, 0);
    std::advance(n, 2);
    EXPECT_STREQ(n->isUsing, "Using");
    EXPECT_EQ(n->usingFlagIndex, 0);
    ++n;
    EXPECT_EQ(std::string(n->name), longName.substr(0, 62)) << "cut before the character that does not fit";

    std::list<customLightDataInfo> items;
    ASSERT_EQ(CDravikXML_ProFileCustomLightInfoSelectAll(p.c_str(), "1", "0", &items), 0);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::memcmp(&items.front(), &q, sizeof q), 0);
    EXPECT_STREQ(items.back().keyName, "\xc2\xa7 \xc2\xb4");
    EXPECT_EQ(items.back().column, 11);
    EXPECT_TRUE(isStrictXml(readFile(p)));

    // Clearing keeps the light but drops its keys; "-1" (no current light) names none.
    EXPECT_TRUE(CDravikXML_ClearProFileCustomLightNode(p.c_str(), "1", "0"));
    EXPECT_FALSE(CDravikXML_ClearProFileCustomLightNode(p.c_str(), "1", "-1"));
    items.clear();
    ASSERT_EQ(CDravikXML_ProFileCustomLightInfoSelectAll(p.c_str(), "1", "0", &items), 0);
    EXPECT_TRUE(items.empty());
    // Adding an existing custom light again replaces it, keys and all.
    ASSERT_EQ(CDravikXML_AddProFileCustomLightDataInfo(p.c_str(), "1", "1", q), 0);
    ASSERT_EQ(CDravikXML_AddProFileCustomLightNode(p.c_str(), "1", "1", "Renamed", "UnUsing", -1), 0);
    nodes.clear();
    CDravikXML_SelectProFileCustomLightAllNodes(p.c_str(), "1", &nodes);
    EXPECT_EQ(nodes.size(), 5u);
    EXPECT_STREQ(std::next(nodes.begin())->name, "Renamed");
    ASSERT_EQ(CDravikXML_ProFileCustomLightInfoSelectAll(p.c_str(), "1", "1", &items), 0);
    EXPECT_TRUE(items.empty());
}

// A painted light is stored in one call: the keys given replace the light's keys, in their order,
// and nothing else in the profile changes.
TEST_F(ProfileStoreTest, ReplacingACustomLightsKeysKeepsTheirOrderAndTouchesNothingElse) {
    std::string p = makeProfileFile("layer.xml", {1, 2});
    for (const char* profile : {"1", "2"})
        for (const char* ci : {"0", "1"})
            ASSERT_EQ(CDravikXML_AddProFileCustomLightNode(p.c_str(), profile, ci, "L", "UnUsing", -1), 0);
    auto key = [](const char* code, const char* name, int row, int column, int r) {
        customLightDataInfo k{};
        copyField(k.keyCode, code);
        copyField(k.keyName, name);
        k.row = row, k.column = column, k.R = r, k.G = 255 - r, k.B = 7, k.transparentNum = 128;
        return k;
    };
    const customLightDataInfo old = key("4", "A", 3, 1, 1);
    for (const char* profile : {"1", "2"})
        for (const char* ci : {"0", "1"})
            ASSERT_EQ(CDravikXML_AddProFileCustomLightDataInfo(p.c_str(), profile, ci, old), 0);
    auto keysOf = [&](const char* profile, const char* ci) {
        std::list<customLightDataInfo> items;
        EXPECT_EQ(CDravikXML_ProFileCustomLightInfoSelectAll(p.c_str(), profile, ci, &items), 0);
        std::vector<std::string> out;
        for (const auto& i : items)
            out.push_back(std::string(i.keyCode) + " " + i.keyName + " " + std::to_string(i.row) + "," +
                          std::to_string(i.column) + " " + std::to_string(i.R) + "/" + std::to_string(i.G));
        return out;
    };

    const std::list<customLightDataInfo> painted{key("79", "Right", 5, 21, 200), key("20", "Q", 2, 1, 10),
                                                 key("54", ",<", 4, 9, 0)};
    ASSERT_EQ(CDravikXML_ReplaceProFileCustomLightDataInfo(p.c_str(), "2", "1", &painted), 0);
    dravik::StoreDocument::clearCache();
    const std::vector<std::string> expected{"79 Right 5,21 200/55", "20 Q 2,1 10/245", "54 ,< 4,9 0/255"};
    EXPECT_EQ(keysOf("2", "1"), expected);
    for (const auto& [profile, ci] : {std::pair<const char*, const char*>{"1", "0"}, {"1", "1"}, {"2", "0"}})
        EXPECT_EQ(keysOf(profile, ci), std::vector<std::string>{"4 A 3,1 1/254"}) << profile << " " << ci;
    EXPECT_TRUE(isStrictXml(readFile(p)));

    // No keys at all leaves the light empty; a light or profile that is not there is refused and
    // the file stays as it was.
    const std::list<customLightDataInfo> none;
    ASSERT_EQ(CDravikXML_ReplaceProFileCustomLightDataInfo(p.c_str(), "1", "1", &none), 0);
    EXPECT_TRUE(keysOf("1", "1").empty());
    const std::string before = readFile(p);
    EXPECT_EQ(CDravikXML_ReplaceProFileCustomLightDataInfo(p.c_str(), "1", "4", &painted), -1);
    EXPECT_EQ(CDravikXML_ReplaceProFileCustomLightDataInfo(p.c_str(), "3", "0", &painted), -1);
    EXPECT_EQ(CDravikXML_ReplaceProFileCustomLightDataInfo(p.c_str(), "1", "0", nullptr), -1);
    EXPECT_EQ(readFile(p), before);
}

TEST_F(ProfileStoreTest, FunctionSwitchesAndSleepTimesFillOnlyWhatIsStored) {
    std::string p = makeProfileFile("layer.xml", {1});
    profileFunctionInfo f;
    for (char* field : {f.altTab, f.altF4, f.shiftTab, f.winKey})
        std::strcpy(field, "0");
    intoSleepTimeInfo s{600, 30};
    EXPECT_EQ(CDravikXML_GetProFileFunctionInfo(p.c_str(), "1", &f), -1);
    EXPECT_EQ(CDravikXML_GetProFileIntoSleepTimeInfo(p.c_str(), "1", &s), -1);
    EXPECT_STREQ(f.winKey, "0");
    EXPECT_EQ(s.lightSeconds, 600);
    EXPECT_EQ(s.keyboardMinutes, 30);

    ASSERT_EQ(CDravikXML_AddProFileFunctionInfo(p.c_str(), "1", "1", "0", "1", "0"), 0);
    ASSERT_EQ(CDravikXML_AddProFileFunctionInfo(p.c_str(), "1", "0", "1", "1", "1"), 0);
    ASSERT_EQ(CDravikXML_SetProFileIntoSleepTimeInfo(p.c_str(), "1", 120, 5), 0);
    dravik::StoreDocument::clearCache();
    ASSERT_EQ(CDravikXML_GetProFileFunctionInfo(p.c_str(), "1", &f), 0);
    EXPECT_STREQ(f.altTab, "0");
    EXPECT_STREQ(f.altF4, "1");
    EXPECT_STREQ(f.shiftTab, "1");
    EXPECT_STREQ(f.winKey, "1");
    ASSERT_EQ(CDravikXML_GetProFileIntoSleepTimeInfo(p.c_str(), "1", &s), 0);
    EXPECT_EQ(s.lightSeconds, 120);
    EXPECT_EQ(s.keyboardMinutes, 5);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(p.c_str()));
    EXPECT_EQ(doc.select_nodes("//profile/functions").size(), 1u);
}

TEST_F(ProfileStoreTest, DefaultCustomLightResourceIsRead) {
    std::string f = path("customLightDefaultConfig_84.xml");
    writeFile(f, R"(<?xml version="1.0" encoding="UTF-8"?>
<customLight>
  <customLed index="0" name="A" isUsing="Using" usingFlagIndex="0">
    <item keyCode="20" codeName="Q" indexX="2" indexY="1" colorR="0" colorG="0" colorB="255" transparentNum="128"/>
  </customLed>
  <customLed index="1" name="B" isUsing="Using" usingFlagIndex="1">
    <item keyCode="26" codeName="W" indexX="2" indexY="2" colorR="255" colorG="0" colorB="0" transparentNum="128"/>
    <item keyCode="82" codeName="Up" indexX="4" indexY="14" colorR="255" colorG="0" colorB="0" transparentNum="128"/>
  </customLed>
  <customLed index="2" name="C" isUsing="UnUsing" usingFlagIndex="-1"/>
</customLight>)");
    std::list<customLightDataInfo> items;
    ASSERT_EQ(CDravikXML_XmlCustomLightInfoSelectAll(f.c_str(), "1", &items), 0);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_STREQ(items.back().keyCode, "82");
    EXPECT_STREQ(items.back().keyName, "Up");
    EXPECT_EQ(items.back().row, 4);
    EXPECT_EQ(items.back().column, 14);
    EXPECT_EQ(items.back().R, 255);
    EXPECT_EQ(items.back().transparentNum, 128);
    items.clear();
    EXPECT_EQ(CDravikXML_XmlCustomLightInfoSelectAll(f.c_str(), "2", &items), 0);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(CDravikXML_XmlCustomLightInfoSelectAll(f.c_str(), "5", &items), -1);
    EXPECT_EQ(CDravikXML_XmlCustomLightInfoSelectAll("", "0", &items), -1) << "the copy failed: empty path";
    std::string store = makeProfileFile("layer.xml", {1});
    EXPECT_EQ(CDravikXML_XmlCustomLightInfoSelectAll(store.c_str(), "0", &items), -1) << "not a resource";
    EXPECT_TRUE(items.empty());
}

TEST_F(ProfileStoreTest, ExportWritesOneProfileThatImportAddsAtMaxIndexPlusOne) {
    std::string p = makeProfileFile("appProfile_Default.xml", {1, 2, 3});
    ASSERT_EQ(CDravikXML_ModifyProfileNodeInfo(p.c_str(), "2", "Work & \"Play\""), 0);
    ASSERT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(p.c_str(), "2", "4", "A", "1", "1", "1", "6"), 0);
    ASSERT_EQ(CDravikXML_AddProFileBindMacroItem(
                  p.c_str(), "2", {makeEvent("1", "0", "key", "4", "A", "down")}, "6", "Macro6"),
              0);
    ASSERT_EQ(CDravikXML_AddProFileLightInfoItem(p.c_str(), "2", light(0, 3, 1)), 0);

    std::string f = path("Work.xml");
    ASSERT_EQ(CDravikXML_CreateXMLFile(f.c_str()), 0);
    ASSERT_TRUE(CDravikXML_ProFileExport(p.c_str(), f.c_str(), "2", 0));
    EXPECT_EQ(profileNodes(f), (Nodes{{"2", "Work & \"Play\""}}));
    EXPECT_EQ(CDravikXML_GetCreateXMLFileProfileIndex(f.c_str()), 2);
    // Exporting again replaces the file's content rather than adding to it.
    ASSERT_TRUE(CDravikXML_ProFileExport(p.c_str(), f.c_str(), "2", 0));
    EXPECT_EQ(profileNodes(f).size(), 1u);
    std::string fresh = path("Fresh.xml");
    EXPECT_TRUE(CDravikXML_ProFileExport(p.c_str(), fresh.c_str(), "1", 0)) << "absent target is created";
    EXPECT_FALSE(CDravikXML_ProFileExport(p.c_str(), fresh.c_str(), "7", 0)) << "no such profile";
    EXPECT_EQ(profileNodes(fresh), (Nodes{{"1", "Profile1"}}));

    std::string q = makeProfileFile("appProfile_FN.xml", {1, 5});
    ASSERT_EQ(CDravikXML_ModifyXMLFileProfileIndex(q.c_str(), 1), 0);
    auto exported = profileNodes(f);
    ASSERT_TRUE(CDravikXML_ProFileImport(q.c_str(), f.c_str(), exported.back().first.c_str()));
    EXPECT_EQ(profileNodes(q), (Nodes{{"1", "Profile1"}, {"5", "Profile5"}, {"6", "Work & \"Play\""}}));
    EXPECT_EQ(CDravikXML_GetCreateXMLFileProfileIndex(q.c_str()), 1) << "the current profile does not change";
    keyOperateInfo r = presetKeyRecord();
    ASSERT_EQ(CDravikXML_SelectProFileKeyOperateInfo(q.c_str(), "6", "4", &r), 0);
    EXPECT_STREQ(r.value, "6");
    std::list<keyOrMouseEventInfo> copy;
    ASSERT_EQ(CDravikXML_ProFileMacroWithKeyInfoSelectAll(q.c_str(), "6", "6", "", &copy), 0);
    EXPECT_EQ(eventSummary(copy), (std::vector<std::string>{"1:down"}));
    EXPECT_TRUE(CDravikXML_IsProFileAlreadyHaveLightInfo(q.c_str(), "6", 0, 3));

    // Importing a file into itself works on a copy of the node.
    ASSERT_TRUE(CDravikXML_ProFileImport(q.c_str(), q.c_str(), "5"));
    EXPECT_EQ(profileNodes(q).back(), (std::pair<std::string, std::string>{"7", "Profile5"}));
}

TEST_F(ProfileStoreTest, ImportTakesTheLastNodeOfTheGivenIndex) {
    std::string f = path("handmade.xml");
    writeFile(f, R"(<dravikStore version="1" currentProfile="1">
  <profile index="1" name="First"><key keyCode="4" keyName="A" type="2" p1="1" p2="1">first</key></profile>
  <profile index="2" name="Second"/>
  <profile index="2" name="Second, later"><key keyCode="4" keyName="A" type="2" p1="1" p2="1">later</key></profile>
</dravikStore>)");
    std::string p = makeProfileFile("layer.xml", {1});
    auto nodes = profileNodes(f);
    ASSERT_EQ(nodes.size(), 3u);
    ASSERT_TRUE(CDravikXML_ProFileImport(p.c_str(), f.c_str(), nodes.back().first.c_str()));
    EXPECT_EQ(profileNodes(p).back(), (std::pair<std::string, std::string>{"2", "Second, later"}));
    keyOperateInfo r = presetKeyRecord();
    ASSERT_EQ(CDravikXML_SelectProFileKeyOperateInfo(p.c_str(), "2", "4", &r), 0);
    EXPECT_STREQ(r.value, "later");
    EXPECT_FALSE(CDravikXML_ProFileImport(p.c_str(), f.c_str(), "9")) << "index names no node";
}

TEST_F(ProfileStoreTest, ExportAndImportRefuseWhatWouldLoseData) {
    std::string p = makeProfileFile("appProfile_Default.xml", {1, 2});
    std::string original = readFile(p);

    std::string foreign = path("notes.xml");
    writeFile(foreign, "<notes><profile index=\"1\" name=\"x\"/></notes>");
    EXPECT_FALSE(CDravikXML_ProFileExport(p.c_str(), foreign.c_str(), "1", 0));
    EXPECT_EQ(readFile(foreign), "<notes><profile index=\"1\" name=\"x\"/></notes>")
        << "not a store: untouched";

    EXPECT_FALSE(CDravikXML_ProFileExport(p.c_str(), p.c_str(), "1", 0)) << "onto its own source";
    std::string viaOtherName = dir() + "/./appProfile_Default.xml";
    EXPECT_FALSE(CDravikXML_ProFileExport(p.c_str(), viaOtherName.c_str(), "1", 0))
        << "same file, other path";
    EXPECT_EQ(readFile(p), original);

    EXPECT_FALSE(CDravikXML_ProFileImport(p.c_str(), foreign.c_str(), "1")) << "not a store";
    std::string empty = makeProfileFile("empty.xml", {});
    EXPECT_FALSE(CDravikXML_ProFileImport(p.c_str(), empty.c_str(), "1")) << "no node";
    EXPECT_FALSE(CDravikXML_ProFileImport(p.c_str(), path("absent.xml").c_str(), "1"));
    EXPECT_EQ(readFile(p), original);

    std::string full = makeProfileFile("full.xml", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    std::string fullBefore = readFile(full);
    EXPECT_FALSE(CDravikXML_ProFileImport(full.c_str(), p.c_str(), "1")) << "an eleventh profile";
    EXPECT_EQ(readFile(full), fullBefore);
}

TEST_F(ProfileStoreTest, ItemWritersNeverCreateFilesOrProfiles) {
    std::string missing = path("missing.xml");
    std::string p = makeProfileFile("layer.xml", {1});
    std::string before = readFile(p);
    for (const std::string& file : {missing, std::string()}) {
        EXPECT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(file.c_str(), "1", "4", "A", "1", "1", "1", "1"),
                  -1);
        EXPECT_EQ(CDravikXML_AddProFileLightInfoItem(file.c_str(), "1", light(0, 2, 1)), -1);
        EXPECT_EQ(CDravikXML_SetProFileIntoSleepTimeInfo(file.c_str(), "1", 1, 1), -1);
        EXPECT_EQ(CDravikXML_CreateProFileXmlParentNode(file.c_str(), "1", "P", 0), -1);
        EXPECT_EQ(CDravikXML_CreateMacroXmlParentNode(file.c_str(), "1", "M"), -1);
    }
    EXPECT_FALSE(exists(missing));
    EXPECT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(p.c_str(), "2", "4", "A", "1", "1", "1", "1"), -1);
    EXPECT_EQ(CDravikXML_AddProFileCustomLightNode(p.c_str(), "2", "0", "A", "Using", 0), -1);
    EXPECT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(p.c_str(), "2", 0, 2), -1);
    EXPECT_EQ(readFile(p), before);
    EXPECT_EQ(listFolder(dir()).size(), 1u);
}
