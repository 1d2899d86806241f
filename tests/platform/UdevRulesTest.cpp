// The udev access rules: every id a supported keyboard can show up with gets a uaccess rule.
#include "UdevRules.h"
#include "ModelTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

std::string lowerHex(uint16_t v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04x", unsigned(v));
    return buf;
}

std::string expectedLine(dravik::UsbId id) {
    return "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"" + lowerHex(id.vid) + "\", ATTRS{idProduct}==\"" +
           lowerHex(id.pid) + "\", TAG+=\"uaccess\"";
}

std::vector<std::string> ruleLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

// Every id of the table, read straight from the table.
std::set<std::string> tableLines(const dravik::ModelTable& table) {
    std::set<std::string> lines;
    for (const auto& m : table.models()) {
        lines.insert(expectedLine(m.wired));
        if (m.receiver)
            lines.insert(expectedLine(*m.receiver));
    }
    for (const auto& id : table.updateModeIds())
        lines.insert(expectedLine(id));
    return lines;
}

TEST(UdevRules, GeneratedFileHasOneRuleForEveryIdOfTheTable) {
    std::ifstream in(CORVYN_GENERATED_UDEV_RULES);
    ASSERT_TRUE(in) << CORVYN_GENERATED_UDEV_RULES;
    std::stringstream text;
    text << in.rdbuf();
    const auto lines = ruleLines(text.str());

    const auto& table = dravik::ModelTable::builtin();
    ASSERT_FALSE(table.models().empty());
    const auto expected = tableLines(table);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), expected);
    EXPECT_EQ(lines.size(), expected.size()) << "each id once";
    // The update-mode ids are there, in the lower case udev compares with.
    EXPECT_NE(text.str().find("ATTRS{idVendor}==\"0416\", ATTRS{idProduct}==\"3f00\""), std::string::npos);
    EXPECT_NE(text.str().find("ATTRS{idVendor}==\"1fc9\", ATTRS{idProduct}==\"f7df\""), std::string::npos);
}

TEST(UdevRules, EveryLineIsAWellFormedRuleInLowerCase) {
    const std::regex rule(
        R"re(SUBSYSTEM=="hidraw", ATTRS\{idVendor\}=="[0-9a-f]{4}", ATTRS\{idProduct\}=="[0-9a-f]{4}", TAG\+="uaccess")re");
    for (const auto& line : ruleLines(corvyn::UdevRules::generate(dravik::ModelTable::builtin())))
        EXPECT_TRUE(std::regex_match(line, rule)) << line;
}

TEST(UdevRules, EveryIdOnceInTableOrderEvenWhenUpdateModeRepeatsOne) {
    dravik::ModelTable table;
    ASSERT_TRUE(table.parse(R"({"version": 1,
        "updateModeIds": [{"vid": "0416", "pid": "3F00"}, {"vid": "ABCD", "pid": "00EF"}],
        "models": [
          {"model": "A", "product": "A", "device": "A", "keys": 1, "sideLeds": 0, "interface": 1,
           "usagePage": 65280, "usage": 1, "deviceType": "keyboard",
           "wired": {"vid": "ABCD", "pid": "00EF"}, "receiver": {"vid": "ABCD", "pid": "01EF"}},
          {"model": "B", "product": "B", "device": "B", "keys": 1, "sideLeds": 0, "interface": 1,
           "usagePage": 65280, "usage": 1, "deviceType": "keyboard",
           "wired": {"vid": "ABCD", "pid": "02EF"}}]})"));
    const auto lines = ruleLines(corvyn::UdevRules::generate(table));
    EXPECT_EQ(lines,
              (std::vector<std::string>{expectedLine({0xABCD, 0x00EF}), expectedLine({0xABCD, 0x01EF}),
                                        expectedLine({0xABCD, 0x02EF}), expectedLine({0x0416, 0x3F00})}));
}

} // namespace
