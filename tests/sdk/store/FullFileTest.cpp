// A store file at the size limit that came without line breaks (written by another program, or
// copied in): the store's own layout would make it larger than the limit, yet every write that
// leaves less in it must go through, or a full file could never be emptied.
#include "StoreTestFiles.h"

#include "store/StoreCut.h"
#include "store/StoreDocument.h"

#include <functional>
#include <pugixml.hpp>

using namespace storetest;

namespace {

constexpr std::size_t kLimit = dravik::StoreDocument::kMaxFileBytes;
constexpr char kHead[] =
    R"(<?xml version="1.0" encoding="UTF-8"?><dravikStore version="1" currentProfile="1">)";
constexpr char kTail[] = "</dravikStore>";

// Elements made by next(n) appended until the file is within a few kilobytes of the limit.
std::string compactFileNearTheLimit(const std::function<std::string(int)>& next,
                                    const std::string& head = kHead) {
    std::string text = head;
    const std::size_t room = kLimit - 4096 - sizeof kTail;
    for (int n = 1;; ++n) {
        std::string element = next(n);
        if (text.size() + element.size() > room)
            break;
        text += element;
    }
    return text + kTail;
}

std::string macro(int index) {
    const std::string i = std::to_string(index);
    return "<macro index=\"" + i + "\" name=\"Macro" + i +
           "\"><event markNum=\"1\" delay=\"0\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
           "operateExplain=\"down\"/>"
           "<event markNum=\"1\" delay=\"12\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
           "operateExplain=\"up\"/>"
           "</macro>";
}

// Two profiles of many key items each, and a light item and a custom light in the first.
std::string profiles() {
    int key = 0;
    std::string text = kHead;
    text += R"(<profile index="1" name="Profile1" flag="0">)"
            R"(<light hidType="0" ledType="2" brightness="3" speed="3" topR="255" topG="0" topB="0" )"
            R"(bottomR="0" bottomG="0" bottomB="0" direction="0" fullColor="1" extra="0" reserved="0"/>)"
            R"(<customLed index="0" name="C" isUsing="Using" usingFlagIndex="0">)"
            R"(<item keyCode="20" codeName="Q" indexX="2" indexY="1" colorR="0" colorG="0" colorB="255" )"
            R"(transparentNum="128"/></customLed>)";
    const std::size_t half = kLimit / 2;
    while (text.size() < half)
        text += "<key keyCode=\"" + std::to_string(++key) + "\" keyName=\"K\" type=\"6\" p1=\"1\" p2=\"1\">" +
                std::string(40, 't') + "</key>";
    text += R"(</profile><profile index="2" name="Profile2" flag="0">)";
    const std::size_t room = kLimit - 4096 - sizeof kTail - sizeof "</profile>";
    for (int k = 1; text.size() + 80 < room; ++k)
        text += "<key keyCode=\"" + std::to_string(k) + "\" keyName=\"K\" type=\"6\" p1=\"1\" p2=\"1\">" +
                std::string(40, 't') + "</key>";
    return text + "</profile>" + kTail;
}

class FullFileTest : public StoreTest {
protected:
    FullFileTest() : StoreTest(true) {}
};

TEST_F(FullFileTest, AFullFileWithoutLineBreaksCanStillBeMadeSmaller) {
    const std::string macroFile = path("appMacro.xml"), profileFile = path("appProfile_Default.xml");
    writeFile(macroFile, compactFileNearTheLimit(macro));
    writeFile(profileFile, profiles());
    const auto count = [](const std::string& file, const char* element) {
        const std::string text = readFile(file), tag = std::string("<") + element + " ";
        std::size_t n = 0;
        for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1))
            ++n;
        return n;
    };
    const std::size_t macros = count(macroFile, "macro");
    ASSERT_GT(macros, 50000u);

    struct Shrink {
        const char* what;
        const std::string& file;
        std::function<bool(const char*)> write;
        std::function<bool()> done;
    };
    const Shrink shrinking[] = {
        {"delete a macro", macroFile, [](const char* p) { return CDravikXML_DeleteMacroNode(p, "1") == 0; },
         [&] { return count(macroFile, "macro") == macros - 1; }},
        {"delete a macro's events", macroFile,
         [](const char* p) { return CDravikXML_DeleteEventItem(p, "2", "1") == 0; },
         [&] {
             std::list<keyOrMouseEventInfo> events;
             return CDravikXML_SelectAllKeyOrMouseEvent(macroFile.c_str(), "2", &events) && events.empty();
         }},
        {"give a macro fewer events", macroFile,
         [](const char* p) { return CDravikXML_ReplaceMacro(p, "3", "M", {}) == 0; },
         [&] {
             std::list<keyOrMouseEventInfo> events;
             return macroNodes(macroFile).at(1).second == "M" &&
                    CDravikXML_SelectAllKeyOrMouseEvent(macroFile.c_str(), "3", &events) && events.empty();
         }},
        {"rename a macro shorter", macroFile,
         [](const char* p) { return CDravikXML_ModifyMacroNodeName(p, "4", "M"); },
         [&] { return macroNodes(macroFile).at(2).second == "M"; }},
        {"delete a key item", profileFile,
         [](const char* p) { return CDravikXML_DeleteProFileMacroWithKeyInfoItem(p, "1", "7", "K") == 0; },
         [&] {
             keyOperateInfo item{};
             return CDravikXML_SelectProFileKeyOperateInfo(profileFile.c_str(), "1", "7", &item) != 0;
         }},
        {"clear a custom light", profileFile,
         [](const char* p) { return CDravikXML_ClearProFileCustomLightNode(p, "1", "0"); },
         [&] { return count(profileFile, "item") == 0; }},
        {"delete a profile", profileFile,
         [](const char* p) { return CDravikXML_DeleteProFileSelectedNode(p, "2") == 0; },
         [&] { return profileNodes(profileFile).size() == 1; }},
    };
    for (const Shrink& s : shrinking) {
        SCOPED_TRACE(s.what);
        const std::size_t before = readFile(s.file).size();
        ASSERT_GT(before, kLimit - 8192);
        EXPECT_TRUE(s.write(s.file.c_str()));
        EXPECT_EQ(CDravikXML_LastWriteTooLarge(), 0);
        EXPECT_LE(readFile(s.file).size(), before);
        EXPECT_TRUE(s.done());
        // Read back from the file itself, not from the document kept in memory.
        dravik::StoreDocument::clearCache();
        EXPECT_EQ(CDravikXML_CheckStoreFile(s.file.c_str()), 0);
        EXPECT_TRUE(s.done());
    }
    EXPECT_EQ(listFolder(dir()).size(), 2u) << "no temporary file left behind";

    // The limit still holds for what would not fit even without line breaks.
    std::list<keyOrMouseEventInfo> many;
    for (int i = 0; i < 200; ++i)
        many.push_back(makeEvent(std::to_string(i + 1), "10", "key", "4", "A", "down"));
    const std::string before = readFile(macroFile);
    EXPECT_NE(CDravikXML_AddKeyOrMouseEventItem(macroFile.c_str(), many, "5"), 0);
    EXPECT_EQ(CDravikXML_LastWriteTooLarge(), 1);
    EXPECT_TRUE(readFile(macroFile) == before);
}

// A full file that pugixml prints larger than it came, however compactly: single-quoted values
// holding a double quote (each printed as "&quot;"), a '>' in a text, and no XML declaration
// (pugixml would add one). Every change that only takes something out still goes through and
// leaves the file smaller and readable; anything else stays refused as too large.
TEST_F(FullFileTest, AFileThatPrintsLargerThanItCameStillTakesEveryDelete) {
    const std::string file = path("appMacro.xml");
    const std::string head = "<dravikStore version='1'>";
    const std::string tail = "<!-- kept --></dravikStore >\n";
    auto macroQuoted = [](int index) {
        const std::string i = std::to_string(index);
        return "<macro index='" + i + "' name='M\"" + i + "'>" +
               "<event markNum='1' delay='0' type='key' keyCode='4' codeName='A' operateExplain='down' />" +
               "<event markNum='1' delay='12' type='key' keyCode='4' codeName='A' operateExplain='up'/>" +
               "<note>a>b</note></macro >";
    };
    std::string text = head;
    int macros = 0;
    while (text.size() + 400 + tail.size() < kLimit)
        text += macroQuoted(++macros);
    text += tail;
    writeFile(file, text);
    ASSERT_GT(macros, 30000);
    ASSERT_EQ(macroNodes(file).size(), std::size_t(macros));

    struct Shrink {
        const char* what;
        std::function<bool()> write;
        std::function<bool()> done;
    };
    const std::string last = std::to_string(macros);
    const Shrink shrinking[] = {
        {"delete the first macro", [&] { return CDravikXML_DeleteMacroNode(file.c_str(), "1") == 0; },
         [&] { return macroNodes(file).front().first == "2"; }},
        {"delete the last macro", [&] { return CDravikXML_DeleteMacroNode(file.c_str(), last.c_str()) == 0; },
         [&] { return macroNodes(file).size() == std::size_t(macros - 2); }},
        {"delete a macro's events", [&] { return CDravikXML_DeleteEventItem(file.c_str(), "7", "1") == 0; },
         [&] {
             std::list<keyOrMouseEventInfo> events;
             return CDravikXML_SelectAllKeyOrMouseEvent(file.c_str(), "7", &events) && events.empty();
         }},
        {"clear a macro", [&] { return CDravikXML_ReplaceMacro(file.c_str(), "9", nullptr, {}) == 0; },
         [&] {
             std::list<keyOrMouseEventInfo> events;
             return CDravikXML_SelectAllKeyOrMouseEvent(file.c_str(), "9", &events) && events.empty() &&
                    macroNodes(file).at(7) == macroNodeInfo{"9", "M\"9"};
         }},
        {"delete another macro", [&] { return CDravikXML_DeleteMacroNode(file.c_str(), "100") == 0; },
         [&] { return macroNodes(file).size() == std::size_t(macros - 3); }},
    };
    for (const Shrink& s : shrinking) {
        SCOPED_TRACE(s.what);
        const std::size_t before = readFile(file).size();
        EXPECT_TRUE(s.write());
        EXPECT_EQ(CDravikXML_LastWriteTooLarge(), 0);
        EXPECT_LT(readFile(file).size(), before);
        EXPECT_TRUE(s.done());
        dravik::StoreDocument::clearCache();
        EXPECT_EQ(CDravikXML_CheckStoreFile(file.c_str()), 0);
        EXPECT_TRUE(s.done()) << "read back from the file";
    }
    std::list<keyOrMouseEventInfo> events;
    ASSERT_TRUE(CDravikXML_SelectAllKeyOrMouseEvent(file.c_str(), "8", &events));
    EXPECT_EQ(events.size(), 2u) << "the neighbours keep their events";
    EXPECT_EQ(macroNodes(file).at(1).second, "M\"3");
    EXPECT_EQ(listFolder(dir()).size(), 1u) << "no temporary file left behind";

    // A change that is more than a removal is still held to the limit.
    const std::string before = readFile(file);
    EXPECT_FALSE(CDravikXML_ModifyMacroNodeName(file.c_str(), "3", "Longer"));
    EXPECT_EQ(CDravikXML_LastWriteTooLarge(), 1);
    EXPECT_TRUE(readFile(file) == before);
}

// Written without line breaks, a file keeps the declaration it came with, and one that came without
// gets none: pugixml's own would make a full file larger than it was.
TEST_F(FullFileTest, ACompactSaveKeepsTheDeclarationTheFileCameWith) {
    const std::string declaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    const std::string root = R"(<dravikStore version="1">)";
    for (const bool declared : {true, false}) {
        SCOPED_TRACE(declared ? "with a declaration" : "without one");
        const std::string file = path(declared ? "declared.xml" : "undeclared.xml");
        writeFile(file, compactFileNearTheLimit(macro, (declared ? declaration : std::string()) + root));
        const std::size_t before = readFile(file).size();
        ASSERT_EQ(CDravikXML_DeleteMacroNode(file.c_str(), "1"), 0);
        const std::string after = readFile(file);
        EXPECT_LT(after.size(), before);
        EXPECT_EQ(after.substr(0, 5) == "<?xml", declared);
        EXPECT_EQ(after.compare(0, root.size() + (declared ? declaration.size() : 0),
                                (declared ? declaration : std::string()) + root),
                  0)
            << after.substr(0, 100);
        dravik::StoreDocument::clearCache();
        EXPECT_EQ(macroNodes(file).front().first, "2");
    }
}

// A cut is written only where the file without the removed elements reads back as the document: a
// removal between two texts that join into an entity would leave a file that reads as something
// else, and a change beside the removal is refused however small.
TEST(StoreCut, OnlyAFileThatReadsBackAsTheDocumentIsWritten) {
    constexpr unsigned options = pugi::parse_default | pugi::parse_declaration;
    struct Case {
        const char* what;
        std::string file;
        std::function<void(pugi::xml_node root)> change;
        bool written;
        std::string expected;
    };
    const auto removeChild = [](const char* name) {
        return [name](pugi::xml_node root) { root.remove_child(root.child(name)); };
    };
    const std::vector<Case> cases = {
        {"an element removed", R"(<?xml version="1.0"?><r><a/><b x='1' >t</b ><c/></r>)", removeChild("b"),
         true, R"(<?xml version="1.0"?><r><a/><c/></r>)"},
        {"an element removed at depth", "<r><a><x/><y/></a><c/></r>",
         [](pugi::xml_node root) { root.child("a").remove_child("x"); }, true, "<r><a><y/></a><c/></r>"},
        {"texts that join into an entity", "<r>&l<b/>t;</r>", removeChild("b"), false, ""},
        {"texts that join into a character reference", "<r>&#6<b/>0;</r>", removeChild("b"), false, ""},
        {"a value changed beside a removal", "<r><a x='1'/><b/></r>",
         [](pugi::xml_node root) {
             root.child("a").attribute("x").set_value("2");
             root.remove_child("b");
         },
         false, ""},
        {"nothing removed", "<r><a/></r>", [](pugi::xml_node) {}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pugi::xml_document kept;
        ASSERT_TRUE(kept.load_buffer(c.file.data(), c.file.size(), options, pugi::encoding_utf8));
        c.change(kept.document_element());
        std::string out;
        EXPECT_EQ(dravik::StoreCut::withoutRemoved(c.file, kept, options, &out), c.written);
        if (c.written) {
            EXPECT_EQ(out, c.expected);
        }
    }
}

} // namespace
