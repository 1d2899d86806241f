// Saves reuse the text of profiles and macros that did not change: whatever a call changed, and
// whoever else changed the file, what lands on disk must be exactly the whole document's text.
#include "StoreTestFiles.h"

#include "store/AtomicFile.h"
#include "store/StoreDocument.h"

#include <algorithm>
#include <unistd.h>

using namespace storetest;

namespace {

// The populated store with profiles 3 and 4 and macro 3 added, each with content, so that a change
// kept in the wrong part's text shows in the file (the writes under test create profile 2 and
// macro 2).
std::string mixedStore() {
    std::string s = kGoodStore;
    // Profile 1 also gets an item of every kind the writes change in place.
    s.insert(
        s.find("    <customLed"),
        R"(    <light hidType="0" ledType="2" brightness="1" speed="1" topR="1" topG="1" topB="1" bottomR="1" bottomG="1" bottomB="1" direction="0" fullColor="0" extra="0" reserved="0"/>
    <lightUsing hidType="0" ledType="1"/>
    <lightSync status="0"/>
    <functions altTab="0" altF4="0" shiftTab="0" winKey="0"/>
    <sleep lightSeconds="1" keyboardMinutes="1"/>
)");
    s.insert(s.find("  <macro index=\"1\""), R"(  <profile index="3" name="Profile3" flag="0">
    <key keyCode="55" keyName="OldThree" type="2" p1="1" p2="1">y</key>
    <light hidType="0" ledType="2" brightness="3" speed="3" topR="255" topG="0" topB="0" bottomR="0" bottomG="0" bottomB="0" direction="0" fullColor="1" extra="0" reserved="0"/>
  </profile>
  <profile index="4" name="Profile4" flag="0">
    <sleep lightSeconds="60" keyboardMinutes="5"/>
  </profile>
)");
    s.insert(s.find("</dravikStore>"), R"(  <macro index="3" name="Macro3">
    <event markNum="1" delay="0" type="key" keyCode="6" codeName="OldMacro" operateExplain="down"/>
  </macro>
)");
    return s;
}

} // namespace

class KeptTextTest : public StoreTest {
protected:
    // The file holds what the document in memory would print whole, and reads back the same.
    static void expectWholeText(const std::string& p, const std::string& step) {
        auto doc = dravik::StoreDocument::open(p);
        ASSERT_TRUE(doc) << step;
        EXPECT_EQ(readFile(p), doc->fullText()) << step;
    }

    // A store file parsed afresh, with the text of every part kept by a first write.
    std::string warmStore() {
        std::string p = path("store.xml");
        writeFile(p, mixedStore());
        dravik::StoreDocument::clearCache();
        EXPECT_EQ(CDravikXML_ModifyProfileNodeInfo(p.c_str(), "4", "Warm"), 0);
        return p;
    }
};

TEST_F(KeptTextTest, EveryWriteLeavesTheWholeDocumentsText) {
    for (const auto& w : everyWrite()) {
        std::string p = warmStore();
        EXPECT_TRUE(w.run(p.c_str())) << w.name;
        expectWholeText(p, w.name);
        // A second change of the same kind goes through the texts the first one kept.
        EXPECT_EQ(CDravikXML_ModifyProfileNodeInfo(p.c_str(), "3", "Again"), 0) << w.name;
        expectWholeText(p, std::string(w.name) + ", then a rename");
        EXPECT_NE(readFile(p).find("name=\"Again\""), std::string::npos) << w.name;
    }
}

TEST_F(KeptTextTest, RemovedAndRecreatedPartsAndAFailedWriteLeaveNoStaleText) {
    std::string p = warmStore();
    const colorInfoData light{0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    keyOrMouseEventInfo ev = makeEvent("1", "5", "key", "7", "D", "down");
    const std::vector<Write> steps = {
        {"delete profile 3", [](const char* f) { return CDravikXML_DeleteProFileSelectedNode(f, "3") == 0; }},
        {"create profile 3",
         [](const char* f) { return CDravikXML_CreateProFileXmlParentNode(f, "3", "Fresh", 0) == 0; }},
        {"light in profile 3",
         [light](const char* f) { return CDravikXML_ModifyProFileLightInfoItem(f, "3", 0, 2, light) == 0; }},
        {"delete macro 3", [](const char* f) { return CDravikXML_DeleteMacroNode(f, "3") == 0; }},
        {"create macro 3",
         [](const char* f) { return CDravikXML_CreateMacroXmlParentNode(f, "3", "M") == 0; }},
        {"events of macro 3",
         [ev](const char* f) { return CDravikXML_AddKeyOrMouseEventItem(f, {ev}, "3") == 0; }},
        {"switch profile", [](const char* f) { return CDravikXML_ModifyXMLFileProfileIndex(f, 4) == 0; }},
        {"sleep of profile 4",
         [](const char* f) { return CDravikXML_SetProFileIntoSleepTimeInfo(f, "4", 9, 9) == 0; }},
    };
    for (const auto& s : steps) {
        ASSERT_TRUE(s.run(p.c_str())) << s.name;
        expectWholeText(p, s.name);
    }
    const std::string text = readFile(p);
    EXPECT_EQ(text.find("OldThree"), std::string::npos) << "the old profile 3 came back";
    EXPECT_EQ(text.find("OldMacro"), std::string::npos) << "the old macro 3 came back";

    // A write the disk refuses is forgotten whole; the next one writes from the file as it is.
    const std::string before = readFile(p);
    dravik::AtomicFile::setWriteHook(&diskFull);
    EXPECT_NE(CDravikXML_ModifyProfileNodeInfo(p.c_str(), "1", "Lost"), 0);
    dravik::AtomicFile::setWriteHook(nullptr);
    EXPECT_EQ(readFile(p), before);
    ASSERT_EQ(CDravikXML_ModifyProfileNodeInfo(p.c_str(), "4", "Kept"), 0);
    expectWholeText(p, "after a failed write");
    EXPECT_EQ(readFile(p).find("Lost"), std::string::npos);
}

namespace {

// A disk that takes a few hundred bytes per call, as a write may: the rest must follow.
ssize_t shortWrites(int fd, const void* data, size_t size) {
    return ::write(fd, data, std::min<size_t>(size, 333));
}

} // namespace

TEST_F(KeptTextTest, ShortWritesStillLeaveTheWholeText) {
    std::string p = warmStore();
    dravik::AtomicFile::setWriteHook(&shortWrites);
    ASSERT_EQ(CDravikXML_ModifyProfileNodeInfo(p.c_str(), "3", "Short"), 0);
    dravik::AtomicFile::setWriteHook(nullptr);
    expectWholeText(p, "short writes");
    EXPECT_NE(readFile(p).find("name=\"Short\""), std::string::npos);
}

TEST_F(KeptTextTest, FileChangedByAnotherProgramIsNotOverwrittenWithKeptText) {
    std::string p = warmStore();
    std::string elsewhere = readFile(p);
    const std::string from = "name=\"Profile3\"", to = "name=\"Edited elsewhere\"";
    ASSERT_NE(elsewhere.find(from), std::string::npos);
    elsewhere.replace(elsewhere.find(from), from.size(), to);
    writeFile(p, elsewhere);

    ASSERT_EQ(CDravikXML_ModifyProfileNodeInfo(p.c_str(), "1", "Ours"), 0);
    const std::string text = readFile(p);
    EXPECT_NE(text.find(to), std::string::npos) << "the other program's change was lost";
    EXPECT_NE(text.find("name=\"Ours\""), std::string::npos);
    expectWholeText(p, "after the outside change");
}

// Files we did not write ourselves: without a declaration, with text beside the profiles, with a
// root attribute that needs escaping. Written twice, so the second write reuses what the first kept.
TEST_F(KeptTextTest, UnusualFileShapesAreWrittenAsTheWholeDocument) {
    const std::vector<std::pair<const char*, std::string>> shapes = {
        {"no declaration",
         "<dravikStore version=\"1\"><profile index=\"1\" name=\"P\" flag=\"0\"/>"
         "<profile index=\"2\" name=\"Q\" flag=\"0\"><key keyCode=\"4\">z</key></profile></dravikStore>"},
        {"declaration with more attributes",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<dravikStore version=\"1\">"
         "<profile index=\"1\" name=\"P\" flag=\"0\"/></dravikStore>"},
        {"text beside the profiles",
         "<dravikStore version=\"1\">stray<profile index=\"1\" name=\"P\" flag=\"0\"/>more"
         "<profile index=\"2\" name=\"Q\" flag=\"0\"/></dravikStore>"},
        {"escaped root attribute", "<dravikStore version=\"1\" note=\"a&amp;b&quot;c&lt;d&#10;e\">"
                                   "<profile index=\"1\" name=\"P\" flag=\"0\"/></dravikStore>"},
        {"one line", "<?xml version=\"1.0\"?><dravikStore version=\"1\"><profile index=\"1\" name=\"P\" "
                     "flag=\"0\"><functions altTab=\"1\"/></profile></dravikStore>"},
    };
    for (const auto& [name, bytes] : shapes) {
        std::string p = path("shape.xml");
        writeFile(p, bytes);
        dravik::StoreDocument::clearCache();
        for (const char* newName : {"First", "Second"}) {
            ASSERT_EQ(CDravikXML_ModifyProfileNodeInfo(p.c_str(), "1", newName), 0) << name;
            expectWholeText(p, std::string(name) + ", " + newName);
        }
        dravik::StoreDocument::clearCache();
        EXPECT_EQ(profileNodes(p).front(), (std::pair<std::string, std::string>{"1", "Second"})) << name;
    }
}
