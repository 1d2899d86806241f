// Small helpers for driving the software keyboard core in tests.
#pragma once

#include "HexText.h"
#include "SimKeyboard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace simtest {

using simkbd::Report;

// A report from hex text, zero-padded to 64 bytes.
inline Report R(const std::string& spaced) {
    std::string hex;
    for (char c : spaced)
        if (c != ' ')
            hex.push_back(c);
    const auto r = simkbd::reportFromHex(hex);
    EXPECT_TRUE(r.has_value()) << hex;
    return r.value_or(Report{});
}

inline std::string H(const Report& r) {
    return simkbd::toHex(r);
}

constexpr const char* kSerial = "0123456789abcdef0123456789abcdef";

// A wired keyboard of `model` with a known serial number and no state file.
inline void makeKeyboard(simkbd::SimKeyboard& kb, const std::string& model = "T41RGB", bool receiver = false,
                         const std::string& serial = kSerial) {
    simkbd::SimConfig c;
    c.model = model;
    c.receiver = receiver;
    c.serial = serial;
    std::string why;
    ASSERT_TRUE(kb.init(c, &why)) << why;
}

// Feeds one report at `now` and returns what the keyboard sends at that moment.
inline std::vector<Report> talk(simkbd::SimKeyboard& kb, const Report& in, double now = 0) {
    kb.receive(in, now);
    return kb.takeOutput(now);
}

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "simkbd-test-XXXXXX").string();
        if (::mkdtemp(tmpl.data()))
            path_ = tmpl;
        EXPECT_FALSE(path_.empty());
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace simtest
