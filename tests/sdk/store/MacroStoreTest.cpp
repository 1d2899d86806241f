// The macro store through the CDravikXML_* calls, against real files in a temporary folder.
#include "StoreTestFiles.h"

#include "FullDisk.h"

#include "core/TextCopy.h"
#include "store/AtomicFile.h"
#include "store/StoreDocument.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <pugixml.hpp>
#include <tuple>
#include <unistd.h>

using namespace storetest;
using Summary = std::vector<std::string>;

namespace {

std::list<keyOrMouseEventInfo> pressAndRelease(std::initializer_list<int> marks) {
    std::list<keyOrMouseEventInfo> events;
    for (int m : marks) {
        std::string mark = std::to_string(m), code = std::to_string(3 + m);
        events.push_back(makeEvent(mark, "10", "key", code, "K" + mark, "down"));
        events.push_back(makeEvent(mark, "20", "key", code, "K" + mark, "up"));
    }
    return events;
}

Summary eventsOf(const std::string& file, const char* macro) {
    std::list<keyOrMouseEventInfo> events;
    CDravikXML_SelectAllKeyOrMouseEvent(file.c_str(), macro, &events);
    return eventSummary(events);
}

// Every macro element of the file as written, in file order: "index name mark:explain:code ...".
Summary macrosAsWritten(const std::string& file) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(file.c_str()));
    Summary out;
    for (pugi::xml_node m : doc.document_element().children("macro")) {
        std::string line = std::string(m.attribute("index").value()) + ' ' + m.attribute("name").value();
        for (pugi::xml_node e : m.children("event"))
            line += ' ' + std::string(e.attribute("markNum").value()) + ':' +
                    e.attribute("operateExplain").value() + ':' + e.attribute("keyCode").value();
        out.push_back(line);
    }
    return out;
}

} // namespace

class MacroStoreTest : public StoreTest {};

TEST_F(MacroStoreTest, MacrosAreListedAscendingAndIndicesAreUnique) {
    std::string m = makeMacroFile("appMacro.xml", {3, 1, 10, 2});
    std::vector<macroNodeInfo> expected{{"1", "Macro1"}, {"2", "Macro2"}, {"3", "Macro3"}, {"10", "Macro10"}};
    EXPECT_EQ(macroNodes(m), expected);
    // A file written elsewhere may hold its macros out of order, an index twice among them: the
    // list still ascends, and of two macros with one index the first in the file comes first.
    const std::string imported = path("imported.xml");
    writeFile(imported,
              R"(<?xml version="1.0"?><dravikStore version="1"><macro index="7" name="Seven"/>)"
              R"(<macro index="2" name="TwoA"/><macro index="x" name="Bad"/><macro index="2" name="TwoB"/>)"
              R"(<macro index="5" name="Five"/></dravikStore>)");
    const std::vector<macroNodeInfo> sorted{{"2", "TwoA"}, {"2", "TwoB"}, {"5", "Five"}, {"7", "Seven"}};
    EXPECT_EQ(macroNodes(imported), sorted);
    // One macro's name, as the list gives it first.
    const std::string gone = path("gone.xml");
    const std::vector<std::tuple<const std::string*, const char*, int, std::string>> names = {
        {&imported, "2", 0, "TwoA"}, {&imported, "7", 0, "Seven"}, {&imported, "3", -1, ""},
        {&imported, "x", -1, ""},    {&imported, "0", -1, ""},     {&gone, "2", -1, ""}};
    for (const auto& [file, index, result, name] : names) {
        std::string got;
        EXPECT_EQ(CDravikXML_SelectMacroNodeName(file->c_str(), index, &got), result) << index;
        EXPECT_EQ(got, name) << index;
    }
    EXPECT_EQ(CDravikXML_CreateMacroXmlParentNode(m.c_str(), "2", "Again"), -1) << "callers delete first";
    for (const char* bad : {"", "x", "0", "-4", "3a"})
        EXPECT_EQ(CDravikXML_CreateMacroXmlParentNode(m.c_str(), bad, "Bad"), -1) << '"' << bad << '"';

    // Clearing a macro: delete, then create again under the same index.
    ASSERT_EQ(CDravikXML_AddKeyOrMouseEventItem(m.c_str(), pressAndRelease({1}), "2"), 0);
    ASSERT_EQ(CDravikXML_DeleteMacroNode(m.c_str(), "2"), 0);
    ASSERT_EQ(CDravikXML_CreateMacroXmlParentNode(m.c_str(), "2", "Macro2"), 0);
    EXPECT_EQ(macroNodes(m), expected);
    EXPECT_TRUE(eventsOf(m, "2").empty());
    EXPECT_EQ(CDravikXML_DeleteMacroNode(m.c_str(), "7"), -1);
}

TEST_F(MacroStoreTest, RenameReportsTruthfully) {
    std::string m = makeMacroFile("appMacro.xml", {1});
    struct Case {
        const char* index;
        const char* name;
        bool result;
        const char* listed;
    };
    const Case cases[] = {
        {"1", "Copy & \"paste\"", true, "Copy & \"paste\""},
        {"1", "Copy & \"paste\"", true, "Copy & \"paste\""}, // unchanged name: still true
        {"1", "\xc4\x8d\xf0\x9f\x8e\xb9", true, "\xc4\x8d\xf0\x9f\x8e\xb9"},
        {"1",
         "Stra\xdf"
         "e",
         true,
         "Stra\xc3\x9f"
         "e"},
        {"4", "Nobody", false,
         "Stra\xc3\x9f"
         "e"},
        {"", "Nobody", false,
         "Stra\xc3\x9f"
         "e"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CDravikXML_ModifyMacroNodeName(m.c_str(), c.index, c.name), c.result) << c.name;
        dravik::StoreDocument::clearCache();
        EXPECT_EQ(macroNodes(m).front().second, c.listed);
    }
}

TEST_F(MacroStoreTest, EventsAppendInOrderAndRoundTripEveryField) {
    std::string m = makeMacroFile("appMacro.xml", {1, 2});
    auto first = pressAndRelease({1, 2});
    std::list<keyOrMouseEventInfo> second{makeEvent("3", "65535", "mouse", "519", "Middle \"<&>\"", "down"),
                                          makeEvent("3", "0", "mouse", "520", "Middle \"<&>\"", "up")};
    ASSERT_EQ(CDravikXML_AddKeyOrMouseEventItem(m.c_str(), first, "1"), 0);
    ASSERT_EQ(CDravikXML_AddKeyOrMouseEventItem(m.c_str(), second, "1"), 0);
    ASSERT_EQ(CDravikXML_AddKeyOrMouseEventItem(m.c_str(), {}, "1"), 0) << "an empty list is allowed";
    EXPECT_EQ(CDravikXML_AddKeyOrMouseEventItem(m.c_str(), second, "5"), -1) << "no such macro";
    dravik::StoreDocument::clearCache();

    std::list<keyOrMouseEventInfo> got;
    ASSERT_TRUE(CDravikXML_SelectAllKeyOrMouseEvent(m.c_str(), "1", &got));
    std::list<keyOrMouseEventInfo> all = first;
    all.insert(all.end(), second.begin(), second.end());
    ASSERT_EQ(got.size(), all.size());
    auto e = all.begin();
    for (const auto& g : got)
        EXPECT_EQ(std::memcmp(&g, &*e++, sizeof g), 0);
    EXPECT_TRUE(eventsOf(m, "2").empty());

    got.clear();
    EXPECT_FALSE(CDravikXML_SelectAllKeyOrMouseEvent(m.c_str(), "", &got)) << "import of an empty file";
    EXPECT_FALSE(CDravikXML_SelectAllKeyOrMouseEvent(m.c_str(), "9", &got));
    EXPECT_TRUE(got.empty());
}

TEST_F(MacroStoreTest, DeleteAndUpdateWorkOnMarksAndDirections) {
    std::string m = makeMacroFile("appMacro.xml", {1});
    ASSERT_EQ(CDravikXML_AddKeyOrMouseEventItem(m.c_str(), pressAndRelease({1, 2, 3}), "1"), 0);
    ASSERT_EQ(CDravikXML_DeleteEventItem(m.c_str(), "1", "2"), 0);
    EXPECT_EQ(eventsOf(m, "1"), (Summary{"1:down", "1:up", "3:down", "3:up"}));

    // Update replaces the event of that mark and direction only.
    auto replacement = makeEvent("3", "99", "key", "30", "1!", "up");
    ASSERT_EQ(CDravikXML_UpdateEventItem(m.c_str(), "1", "3", 1, replacement), 0);
    std::list<keyOrMouseEventInfo> got;
    CDravikXML_SelectAllKeyOrMouseEvent(m.c_str(), "1", &got);
    EXPECT_EQ(std::memcmp(&got.back(), &replacement, sizeof replacement), 0);
    EXPECT_STREQ(std::prev(got.end(), 2)->delay, "10") << "the press of mark 3 stays";
    EXPECT_EQ(CDravikXML_UpdateEventItem(m.c_str(), "1", "7", 0, replacement), -1);
}

TEST_F(MacroStoreTest, MovingAnEventSwapsItWithItsNeighbour) {
    struct Case {
        const char* what;
        const char* mark;
        int up;
        int flag;
        Summary expected;
    };
    const Case cases[] = {
        {"press of 2 up past release of 1",
         "2",
         1,
         0,
         {"1:down", "2:down", "1:up", "2:up", "3:down", "3:up"}},
        {"release of 2 down past press of 3",
         "2",
         0,
         1,
         {"1:down", "1:up", "2:down", "3:down", "2:up", "3:up"}},
        {"first event up: no move", "1", 1, 0, {"1:down", "1:up", "2:down", "2:up", "3:down", "3:up"}},
        {"last event down: no move", "3", 0, 1, {"1:down", "1:up", "2:down", "2:up", "3:down", "3:up"}},
        {"press down onto its own release",
         "2",
         0,
         0,
         {"1:down", "1:up", "2:down", "2:up", "3:down", "3:up"}},
        {"release up onto its own press", "1", 1, 1, {"1:down", "1:up", "2:down", "2:up", "3:down", "3:up"}},
    };
    for (const auto& c : cases) {
        dravik::StoreDocument::clearCache();
        std::string m = makeMacroFile(std::string("move-") + std::to_string(&c - cases) + ".xml", {1});
        ASSERT_EQ(CDravikXML_AddKeyOrMouseEventItem(m.c_str(), pressAndRelease({1, 2, 3}), "1"), 0);
        EXPECT_EQ(CDravikXML_MacroEventItemUpOrDownOperate(m.c_str(), "1", c.mark, c.up, c.flag), 0)
            << c.what;
        EXPECT_EQ(eventsOf(m, "1"), c.expected) << c.what;
    }
}

TEST_F(MacroStoreTest, UnsortedMacroFileFromElsewhereIsListedAscending) {
    std::string m = path("imported.xml");
    writeFile(m, R"(<?xml version="1.0"?>
<dravikStore version="1">
  <macro index="12" name="Twelve"/>
  <macro index="abc" name="Not a number"/>
  <macro index="3" name="Three"><event markNum="1" delay="0" type="key" keyCode="4" codeName="A" operateExplain="down"/></macro>
  <macro index="7" name="Seven"/>
</dravikStore>)");
    EXPECT_EQ(macroNodes(m), (std::vector<macroNodeInfo>{{"3", "Three"}, {"7", "Seven"}, {"12", "Twelve"}}));
    EXPECT_EQ(eventsOf(m, "3"), (Summary{"1:down"}));
    // A macro created in such a file goes before the first larger index.
    ASSERT_EQ(CDravikXML_CreateMacroXmlParentNode(m.c_str(), "5", "Five"), 0);
    EXPECT_EQ(macroNodes(m)[1], (macroNodeInfo{"5", "Five"}));
}

TEST_F(MacroStoreTest, RenameGivesANameToAMacroThatHadNone) {
    std::string m = path("handmade.xml");
    writeFile(m, R"(<dravikStore version="1"><macro index="1"/><macro index="2" name=""/></dravikStore>)");
    for (const char* index : {"1", "2"}) {
        EXPECT_TRUE(CDravikXML_ModifyMacroNodeName(m.c_str(), index, "Named")) << index;
        dravik::StoreDocument::clearCache();
        auto nodes = macroNodes(m);
        ASSERT_EQ(nodes.size(), 2u);
        EXPECT_EQ(nodes[std::stoi(index) - 1].second, "Named") << "reported true, so it must be stored";
    }
}

TEST_F(MacroStoreTest, ReplaceWritesAWholeMacroInOneGo) {
    std::string m = makeMacroFile("appMacro.xml", {1, 5});
    ASSERT_EQ(CDravikXML_AddKeyOrMouseEventItem(m.c_str(), pressAndRelease({1, 2}), "5"), 0);
    ASSERT_TRUE(CDravikXML_ModifyMacroNodeName(m.c_str(), "5", "Jump"));

    // The events become the list; a null name keeps the stored one.
    ASSERT_EQ(CDravikXML_ReplaceMacro(m.c_str(), "5", nullptr, pressAndRelease({7})), 0);
    EXPECT_EQ(eventsOf(m, "5"), (Summary{"7:down", "7:up"}));
    // No events: the macro stays, empty, under its name.
    ASSERT_EQ(CDravikXML_ReplaceMacro(m.c_str(), "5", nullptr, {}), 0);
    dravik::StoreDocument::clearCache();
    EXPECT_EQ(macroNodes(m), (std::vector<macroNodeInfo>{{"1", "Macro1"}, {"5", "Jump"}}));
    EXPECT_TRUE(eventsOf(m, "5").empty());

    // A missing macro is created in index order, named as given or after its index.
    ASSERT_EQ(CDravikXML_ReplaceMacro(m.c_str(), "3", "Dash", pressAndRelease({1})), 0);
    ASSERT_EQ(CDravikXML_ReplaceMacro(m.c_str(), "9", nullptr, {}), 0);
    dravik::StoreDocument::clearCache();
    EXPECT_EQ(macroNodes(m),
              (std::vector<macroNodeInfo>{{"1", "Macro1"}, {"3", "Dash"}, {"5", "Jump"}, {"9", "Macro9"}}));
    EXPECT_EQ(eventsOf(m, "3"), (Summary{"1:down", "1:up"}));

    for (const char* bad : {"", "0", "x", "-2"})
        EXPECT_EQ(CDravikXML_ReplaceMacro(m.c_str(), bad, "Bad", {}), -1) << '"' << bad << '"';
    EXPECT_EQ(CDravikXML_ReplaceMacro(path("missing.xml").c_str(), "1", nullptr, {}), -1);
}

// A file of one macro (an export) is written whole, over whatever was there, or not at all: a
// disk that fills up part-way leaves no file where there was none and the old one as it was.
TEST_F(MacroStoreTest, AMacroFileOfItsOwnIsWrittenWholeOverAnythingOrNotAtAll) {
    const auto events = pressAndRelease({1, 2});
    const std::string foreign = path("notes.xml");
    writeFile(foreign, "not a store");
    struct Written {
        const char* what;
        std::string file;
        const char* name;
        const char* stored;
    };
    const Written written[] = {
        {"a new file", path("new.xml"), "Jump", "Jump"},
        {"over a macro file of three", makeMacroFile("three.xml", {1, 2, 3}), "Macro3", "Macro3"},
        {"over a file that is no store", foreign, "Macro3", "Macro3"},
        {"no name given", path("unnamed.xml"), nullptr, "Macro3"},
    };
    for (const Written& w : written) {
        ASSERT_EQ(CDravikXML_CreateMacroFile(w.file.c_str(), "3", w.name, events), 0) << w.what;
        dravik::StoreDocument::clearCache();
        EXPECT_EQ(macroNodes(w.file), (std::vector<macroNodeInfo>{{"3", w.stored}})) << w.what;
        EXPECT_EQ(eventsOf(w.file, "3"), (Summary{"1:down", "1:up", "2:down", "2:up"})) << w.what;
    }

    // Room for a file with no macro, not for one with these events: the write fails part-way.
    constexpr rlim_t roomPerFile = 160;
    {
        FullDisk full(roomPerFile);
        ASSERT_EQ(CDravikXML_CreateXMLFile(path("bare.xml").c_str()), 0);
    }
    ASSERT_EQ(::unlink(path("bare.xml").c_str()), 0);
    const std::string earlier = path("three.xml");
    ASSERT_GT(readFile(earlier).size(), roomPerFile);
    for (const std::string& file : {path("none.xml"), earlier}) {
        const std::string before = exists(file) ? readFile(file) : std::string();
        const std::vector<std::string> listed = listFolder(dir());
        {
            FullDisk full(roomPerFile);
            EXPECT_EQ(CDravikXML_CreateMacroFile(file.c_str(), "4", "Macro4", events), -1) << file;
            EXPECT_EQ(CDravikXML_LastWriteError(), EFBIG) << file;
        }
        EXPECT_EQ(listFolder(dir()), listed) << file;
        EXPECT_EQ(exists(file) ? readFile(file) : std::string(), before) << file;
    }
    dravik::StoreDocument::clearCache();
    EXPECT_EQ(macroNodes(earlier), (std::vector<macroNodeInfo>{{"3", "Macro3"}}));

    for (const char* bad : std::initializer_list<const char*>{"", "0", "x", nullptr})
        EXPECT_EQ(CDravikXML_CreateMacroFile(path("bad.xml").c_str(), bad, "Bad", events), -1);
    EXPECT_FALSE(exists(path("bad.xml")));
}

// A file written elsewhere may hold one index twice. A call that names the index changes the first
// macro of the file with it, and the other keeps its name and events, whatever the call.
TEST_F(MacroStoreTest, ACallNamingARepeatedIndexChangesTheFirstMacroOnly) {
    const std::string pair = R"(<?xml version="1.0" encoding="UTF-8"?>
<dravikStore version="1">
  <macro index="1" name="One"/>
  <macro index="2" name="First"><event markNum="1" delay="0" type="key" keyCode="4" codeName="A" operateExplain="down"/><event markNum="1" delay="5" type="key" keyCode="4" codeName="A" operateExplain="up"/><event markNum="2" delay="0" type="key" keyCode="5" codeName="B" operateExplain="down"/><event markNum="2" delay="5" type="key" keyCode="5" codeName="B" operateExplain="up"/></macro>
  <macro index="2" name="Second"><event markNum="1" delay="0" type="key" keyCode="9" codeName="F" operateExplain="down"/><event markNum="1" delay="5" type="key" keyCode="9" codeName="F" operateExplain="up"/><event markNum="2" delay="0" type="key" keyCode="10" codeName="G" operateExplain="down"/><event markNum="2" delay="5" type="key" keyCode="10" codeName="G" operateExplain="up"/></macro>
  <macro index="3" name="Three"/>
</dravikStore>
)";
    struct Case {
        const char* what;
        std::function<bool(const char*)> call;
        std::vector<macroNodeInfo> listed;
    };
    const std::vector<macroNodeInfo> unchanged{{"1", "One"}, {"2", "First"}, {"2", "Second"}, {"3", "Three"}};
    const Case cases[] = {
        {"replace",
         [](const char* m) { return CDravikXML_ReplaceMacro(m, "2", nullptr, pressAndRelease({7})) == 0; },
         unchanged},
        {"clear", [](const char* m) { return CDravikXML_ReplaceMacro(m, "2", nullptr, {}) == 0; }, unchanged},
        {"rename",
         [](const char* m) { return CDravikXML_ModifyMacroNodeName(m, "2", "Renamed"); },
         {{"1", "One"}, {"2", "Renamed"}, {"2", "Second"}, {"3", "Three"}}},
        {"append",
         [](const char* m) { return CDravikXML_AddKeyOrMouseEventItem(m, pressAndRelease({4}), "2") == 0; },
         unchanged},
        {"delete an event", [](const char* m) { return CDravikXML_DeleteEventItem(m, "2", "1") == 0; },
         unchanged},
        {"update an event",
         [](const char* m) {
             return CDravikXML_UpdateEventItem(m, "2", "1", 0,
                                               makeEvent("1", "0", "key", "30", "1", "down")) == 0;
         },
         unchanged},
        {"move an event",
         [](const char* m) { return CDravikXML_MacroEventItemUpOrDownOperate(m, "2", "2", 1, 0) == 0; },
         unchanged},
        {"delete the macro",
         [](const char* m) { return CDravikXML_DeleteMacroNode(m, "2") == 0; },
         {{"1", "One"}, {"2", "Second"}, {"3", "Three"}}},
    };
    for (const auto& c : cases) {
        const std::string m = path(std::string("pair-") + std::to_string(&c - cases) + ".xml");
        writeFile(m, pair);
        ASSERT_TRUE(c.call(m.c_str())) << c.what;
        dravik::StoreDocument::clearCache();
        EXPECT_EQ(macroNodes(m), c.listed) << c.what;
        const Summary after = macrosAsWritten(m);
        EXPECT_EQ(std::count(after.begin(), after.end(), "2 Second 1:down:9 1:up:9 2:down:10 2:up:10"), 1)
            << c.what << ": the second macro is written as it was";
        EXPECT_EQ(std::count(after.begin(), after.end(), "2 First 1:down:4 1:up:4 2:down:5 2:up:5"), 0)
            << c.what << ": the first macro changed";
    }
}

// Every later macro of a repeated index gets the next index past the highest, in file order, and
// goes to the end of the file; the first of each index keeps it, so a key bound to the index plays
// what it played. Nothing else changes, and a file that holds every index once is not written.
TEST_F(MacroStoreTest, RepeatedIndicesAreGivenIndicesOfTheirOwnInOneWrite) {
    const std::string m = path("appMacro.xml");
    const std::string original = R"(<?xml version="1.0" encoding="UTF-8"?>
<dravikStore version="1">
  <macro index="1" name="One"/>
  <macro index="2" name="Two"><event markNum="1" delay="0" type="key" keyCode="4" codeName="A" operateExplain="down"/></macro>
  <macro index="2" name="Twin"><event markNum="1" delay="0" type="key" keyCode="9" codeName="F" operateExplain="down"/></macro>
  <macro index="3" name="Three"/>
  <macro index="x" name="Not a number"/>
  <macro index="2" name="Triplet"/>
  <macro index="3" name="Three again"/>
  <macro index="6" name="Six"/>
</dravikStore>
)";
    writeFile(m, original);
    // A write the disk refuses leaves the file, and tells no change.
    std::vector<macroIndexChange> changes;
    dravik::AtomicFile::setWriteHook(&diskFull);
    EXPECT_EQ(CDravikXML_GiveRepeatedMacroIndicesTheirOwn(m.c_str(), &changes), -1);
    dravik::AtomicFile::setWriteHook(nullptr);
    EXPECT_EQ(readFile(m), original);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(macroNodes(m).size(), 7u) << "nor keeps it in memory";

    ASSERT_EQ(CDravikXML_GiveRepeatedMacroIndicesTheirOwn(m.c_str(), &changes), 0);
    std::vector<std::string> told;
    for (const auto& c : changes)
        told.push_back(c.name + ": " + c.oldIndex + " -> " + c.newIndex);
    EXPECT_EQ(told, (std::vector<std::string>{"Twin: 2 -> 7", "Triplet: 2 -> 8", "Three again: 3 -> 9"}));
    dravik::StoreDocument::clearCache();
    const std::vector<macroNodeInfo> renumbered{{"1", "One"},        {"2", "Two"},  {"3", "Three"},
                                                {"6", "Six"},        {"7", "Twin"}, {"8", "Triplet"},
                                                {"9", "Three again"}};
    EXPECT_EQ(macroNodes(m), renumbered);
    EXPECT_EQ(eventsOf(m, "2"), Summary{"1:down"});
    std::list<keyOrMouseEventInfo> twin;
    ASSERT_TRUE(CDravikXML_SelectAllKeyOrMouseEvent(m.c_str(), "7", &twin));
    ASSERT_EQ(twin.size(), 1u);
    EXPECT_STREQ(twin.front().keyCode, "9");
    // The file itself ascends, so a macro created later goes where the store's order puts it.
    const std::string text = readFile(m);
    std::vector<std::size_t> at;
    for (const char* name :
         {"\"One\"", "\"Two\"", "\"Three\"", "\"Six\"", "\"Twin\"", "\"Triplet\"", "\"Three again\""})
        at.push_back(text.find(name));
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << text;
    EXPECT_NE(text.find("index=\"x\""), std::string::npos) << "a macro no call can name stays as it was";

    changes.clear();
    ASSERT_EQ(CDravikXML_GiveRepeatedMacroIndicesTheirOwn(m.c_str(), &changes), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(readFile(m), text);
    // A pair side by side in a file that otherwise ascends, as a copied macro leaves it.
    const std::string adjacent = path("adjacent.xml");
    writeFile(adjacent,
              R"(<dravikStore version="1"><macro index="1" name="One"/><macro index="2" name="Two"/>)"
              R"(<macro index="2" name="Copy"/><macro index="3" name="Three"/></dravikStore>)");
    ASSERT_EQ(CDravikXML_GiveRepeatedMacroIndicesTheirOwn(adjacent.c_str(), &changes), 0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].name + ": " + changes[0].oldIndex + " -> " + changes[0].newIndex, "Copy: 2 -> 4");
    changes.clear();
    EXPECT_EQ(CDravikXML_GiveRepeatedMacroIndicesTheirOwn(path("missing.xml").c_str(), &changes), -1);
    writeFile(path("junk.xml"), "junk");
    EXPECT_EQ(CDravikXML_GiveRepeatedMacroIndicesTheirOwn(path("junk.xml").c_str(), &changes), -1);
    EXPECT_TRUE(changes.empty());
}

// A file that already holds the largest index: the later macros take the lowest free indices, in
// their places in the ascending file.
TEST_F(MacroStoreTest, AFileAtTheLargestIndexGivesTheLowestFreeOnes) {
    const std::string m = path("appMacro.xml");
    writeFile(m, R"(<dravikStore version="1"><macro index="1" name="One"/><macro index="1" name="Uno"/>)"
                 R"(<macro index="3" name="Three"/><macro index="2147483647" name="Last"/>)"
                 R"(<macro index="3" name="Tres"/></dravikStore>)");
    std::vector<macroIndexChange> changes;
    ASSERT_EQ(CDravikXML_GiveRepeatedMacroIndicesTheirOwn(m.c_str(), &changes), 0);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].newIndex, "2");
    EXPECT_EQ(changes[1].newIndex, "4");
    dravik::StoreDocument::clearCache();
    EXPECT_EQ(macroNodes(m),
              (std::vector<macroNodeInfo>{
                  {"1", "One"}, {"2", "Uno"}, {"3", "Three"}, {"4", "Tres"}, {"2147483647", "Last"}}));
    const std::string text = readFile(m);
    EXPECT_LT(text.find("Uno"), text.find("Three")) << text;
    EXPECT_LT(text.find("Tres"), text.find("Last")) << text;
}

// An import takes the last macro of the list: the highest index, and of two macros with it the later.
TEST_F(MacroStoreTest, TheLastMacroIsTheLastListed) {
    const std::string m = path("import.xml");
    writeFile(m,
              R"(<dravikStore version="1"><macro index="9" name="Nine"/><macro index="4" name="Four"/>)"
              R"(<macro index="9" name="Nine again"><event markNum="3" delay="0" type="key" keyCode="4" )"
              R"(codeName="A" operateExplain="down"/></macro><macro index="2" name="Two"/></dravikStore>)");
    std::string index;
    std::list<keyOrMouseEventInfo> events;
    ASSERT_EQ(CDravikXML_SelectLastMacro(m.c_str(), &index, &events), 0);
    EXPECT_EQ(index, "9");
    EXPECT_EQ(eventSummary(events), Summary{"3:down"});
    writeFile(path("empty.xml"), R"(<dravikStore version="1"/>)");
    EXPECT_EQ(CDravikXML_SelectLastMacro(path("empty.xml").c_str(), &index, &events), 1);
    writeFile(path("junk.xml"), "junk");
    EXPECT_EQ(CDravikXML_SelectLastMacro(path("junk.xml").c_str(), &index, &events), -1);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(MacroStoreTest, WriteThatWouldPassTheReadLimitIsRefusedAndTheFileStaysReadable) {
    constexpr std::size_t limit = dravik::StoreDocument::kMaxFileBytes;
    std::string m = makeMacroFile("appMacro.xml", {1});
    const std::size_t small = readFile(m).size();
    // Macro 1's name brings the file to exactly `size` bytes.
    const auto fillTo = [&](std::size_t size) {
        const std::string name(size - small + std::strlen("Macro1"), 'n');
        return CDravikXML_ModifyMacroNodeName(m.c_str(), "1", name.c_str());
    };

    // At the limit: written, and read back from disk as it was written.
    ASSERT_TRUE(fillTo(limit));
    ASSERT_EQ(readFile(m).size(), limit);
    EXPECT_EQ(CDravikXML_LastWriteTooLarge(), 0);
    dravik::StoreDocument::clearCache();
    EXPECT_EQ(CDravikXML_CheckStoreFile(m.c_str()), 0);
    EXPECT_EQ(macroNodes(m).size(), 1u);

    ASSERT_TRUE(fillTo(limit - 8));
    const std::string before = readFile(m);
    const std::pair<const char*, std::function<bool()>> growing[] = {
        {"create macro", [&] { return CDravikXML_CreateMacroXmlParentNode(m.c_str(), "2", "Macro2") == 0; }},
        {"append events",
         [&] { return CDravikXML_AddKeyOrMouseEventItem(m.c_str(), pressAndRelease({1}), "1") == 0; }},
        {"replace macro",
         [&] {
             return CDravikXML_ReplaceMacro(m.c_str(), "3", "M", pressAndRelease({1, 2})) == 0;
         }},
        {"rename longer",
         [&] { return CDravikXML_ModifyMacroNodeName(m.c_str(), "1", std::string(limit, 'n').c_str()); }},
    };
    for (const auto& [what, write] : growing) {
        EXPECT_FALSE(write()) << what;
        EXPECT_EQ(CDravikXML_LastWriteTooLarge(), 1) << what;
        EXPECT_TRUE(readFile(m) == before) << what << ": the file is left as it was";
        EXPECT_EQ(listFolder(dir()), std::vector<std::string>{"appMacro.xml"}) << what;
        // Neither the cached document nor the file holds the refused change.
        EXPECT_EQ(macroNodes(m).size(), 1u) << what;
        EXPECT_TRUE(eventsOf(m, "1").empty()) << what;
        dravik::StoreDocument::clearCache();
        EXPECT_EQ(CDravikXML_CheckStoreFile(m.c_str()), 0) << what;
        EXPECT_EQ(macroNodes(m).size(), 1u) << what;
    }
    // The next call forgets the refusal; a write that shrinks the file goes through.
    EXPECT_EQ(macroNodes(m).size(), 1u);
    EXPECT_EQ(CDravikXML_LastWriteTooLarge(), 0);
    EXPECT_TRUE(CDravikXML_ModifyMacroNodeName(m.c_str(), "1", "Short"));
    ASSERT_EQ(CDravikXML_CreateMacroXmlParentNode(m.c_str(), "2", "Macro2"), 0);
    EXPECT_EQ(macroNodes(m), (std::vector<macroNodeInfo>{{"1", "Short"}, {"2", "Macro2"}}));
}
