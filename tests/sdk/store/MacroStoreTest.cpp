// The macro store through the CDravikXML_* calls, against real files in a temporary folder.
#include "StoreTestFiles.h"

#include "FullDisk.h"

#include "core/TextCopy.h"
#include "store/StoreDocument.h"

#include <cerrno>
#include <cstring>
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

TEST_F(MacroStoreTest, ReplaceMergesDuplicatesOfTheIndex) {
    const std::string m = path("dup.xml");
    writeFile(m, R"(<?xml version="1.0" encoding="UTF-8"?>
<dravikStore version="1">
  <macro index="2" name="First"><event markNum="1" delay="0" type="key" keyCode="4" codeName="A" operateExplain="down"/></macro>
  <macro index="2" name="Second"/>
</dravikStore>
)");
    ASSERT_EQ(CDravikXML_ReplaceMacro(m.c_str(), "2", nullptr, pressAndRelease({3})), 0);
    dravik::StoreDocument::clearCache();
    EXPECT_EQ(macroNodes(m), (std::vector<macroNodeInfo>{{"2", "First"}}));
    EXPECT_EQ(eventsOf(m, "2"), (Summary{"3:down", "3:up"}));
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
