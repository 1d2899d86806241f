// A temporary folder per test and small helpers to look at the real files the store writes.
#pragma once

#include "dravik_sdk.h"

#include <functional>
#include <gtest/gtest.h>
#include <list>
#include <string>
#include <sys/types.h>
#include <vector>

namespace storetest {

class StoreTest : public ::testing::Test {
protected:
    // Tests that write thousands of times keep their folder in memory where the machine has a RAM
    // disk: each write is brought to the disk before it counts, which a RAM disk does at once.
    explicit StoreTest(bool inMemory = false) : inMemory_(inMemory) {}

    void SetUp() override;
    void TearDown() override;

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    const std::string& dir() const { return dir_; }

    // A layer file with profiles of the given indices, named "Profile<n>".
    std::string makeProfileFile(const std::string& name, const std::vector<int>& indices);
    std::string makeMacroFile(const std::string& name, const std::vector<int>& indices);

private:
    bool inMemory_;
    std::string dir_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
bool exists(const std::string& path);
// Every name in a folder, for checking that no temporary file was left behind.
std::vector<std::string> listFolder(const std::string& dir);
// True when the bytes are well-formed XML 1.0 (no control characters pugixml would accept).
bool isStrictXml(const std::string& bytes);

std::vector<std::pair<std::string, std::string>> profileNodes(const std::string& file);
std::vector<macroNodeInfo> macroNodes(const std::string& file);
keyOrMouseEventInfo makeEvent(const std::string& mark, const std::string& delay, const std::string& type,
                              const std::string& keyCode, const std::string& name,
                              const std::string& explain);
std::vector<std::string> eventSummary(const std::list<keyOrMouseEventInfo>& events); // "mark:explain"

// A populated store: profile 1 with a key, a macro copy and a custom light, and macro 1.
inline constexpr char kGoodStore[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<dravikStore version="1" currentProfile="1">
  <profile index="1" name="Profile1" flag="0">
    <key keyCode="4" keyName="A" type="2" p1="1" p2="1">x</key>
    <macro index="3" name="Macro3">
      <event markNum="1" delay="0" type="key" keyCode="4" codeName="A" operateExplain="down"/>
    </macro>
    <customLed index="0" name="C" isUsing="Using" usingFlagIndex="0">
      <item keyCode="20" codeName="Q" indexX="2" indexY="1" colorR="0" colorG="0" colorB="255" transparentNum="128"/>
    </customLed>
  </profile>
  <macro index="1" name="Macro1">
    <event markNum="1" delay="0" type="key" keyCode="4" codeName="A" operateExplain="down"/>
    <event markNum="1" delay="9" type="key" keyCode="4" codeName="A" operateExplain="up"/>
    <event markNum="2" delay="0" type="key" keyCode="5" codeName="B" operateExplain="down"/>
    <event markNum="2" delay="9" type="key" keyCode="5" codeName="B" operateExplain="up"/>
  </macro>
</dravikStore>
)";

// The write step of a disk that is full.
ssize_t diskFull(int fd, const void* data, size_t size);

// Every kind of write, each against profile 1 / macro 1 of a populated store.
struct Write {
    const char* name;
    std::function<bool(const char*)> run; // true when the call reported success
};
std::vector<Write> everyWrite();

} // namespace storetest
