// A temporary folder per test and small helpers to look at the real files the store writes.
#pragma once

#include "dravik_sdk.h"

#include <functional>
#include <gtest/gtest.h>
#include <list>
#include <string>
#include <vector>

namespace storetest {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    const std::string& dir() const { return dir_; }

    // A layer file with profiles of the given indices, named "Profile<n>".
    std::string makeProfileFile(const std::string& name, const std::vector<int>& indices);
    std::string makeMacroFile(const std::string& name, const std::vector<int>& indices);

private:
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

// Every kind of write, each against profile 1 / macro 1 of a populated store.
struct Write {
    const char* name;
    std::function<bool(const char*)> run; // true when the call reported success
};
std::vector<Write> everyWrite();

} // namespace storetest
