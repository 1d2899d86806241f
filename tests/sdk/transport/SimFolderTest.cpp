// The software-keyboard folder and descriptors, as every tool that plugs or finds one reads them.
#include "SimFolder.h"
#include "SimDescriptor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

class EnvGuard {
public:
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name))
            saved_ = v;
    }
    ~EnvGuard() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }
    void set(const char* value) {
        if (value)
            setenv(name_, value, 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(SimFolder, ResolvesFromTheEnvironmentInOrder) {
    EnvGuard sim("CORVYN_SIM_DIR"), runtime("XDG_RUNTIME_DIR");
    const std::string fallback = "/tmp/corvyn-sim-" + std::to_string(getuid());
    struct Case {
        const char* simDir;
        const char* runtimeDir;
        std::string expected;
    } cases[] = {
        {"/x/sim", "/run/user/5", "/x/sim"},
        {nullptr, "/run/user/5", "/run/user/5/corvyn-sim"},
        {"", "/run/user/5", "/run/user/5/corvyn-sim"},
        {nullptr, nullptr, fallback},
        {"", "", fallback},
    };
    for (const auto& c : cases) {
        sim.set(c.simDir);
        runtime.set(c.runtimeDir);
        EXPECT_EQ(dravik::SimFolder::resolve(), c.expected);
    }
}

TEST(SimFolder, PathsAndNames) {
    dravik::SimFolder folder("/d");
    EXPECT_EQ(folder.socketPath("kb1"), "/d/kb1.sock");
    EXPECT_EQ(folder.descriptorPath("kb1"), "/d/kb1.json");
    EXPECT_EQ(dravik::SimFolder::pathForName("kb1"), "sim:kb1");
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {
        {"sim:kb1", "kb1"},
        {"sim:T41-RGB_2.x", "T41-RGB_2.x"},
        {"sim:", ""},
        {"sim:../x", ""},
        {"sim:.x", ""},
        {"sim:a b", ""},
        {"sim:caf\xC3\xA9", ""},
        {"/dev/hidraw0", ""},
        {"SIM:kb1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dravik::SimFolder::nameFromPath(c.path), c.name) << c.path;
    EXPECT_FALSE(dravik::SimFolder::isValidName(std::string(65, 'a')));
}

TEST(SimDescriptor, ParsesTheConventionAndRefusesWhatBreaksIt) {
    auto full = dravik::SimDescriptor::parse(
        R"({"vendor_id": 14940, "product_id": 516, "interface_number": 1, "usage_page": 65280, "usage": 1,
            "release_number": 256, "serial_number": "S1", "manufacturer": "Corvyn", "product": "Q28",
            "identity": "c,n,k,d,Q28MVBTRGB,v"})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->vendorId, 0x3A5C);
    EXPECT_EQ(full->productId, 0x0204);
    EXPECT_EQ(full->interfaceNumber, 1);
    EXPECT_EQ(full->usagePage, 0xFF00);
    EXPECT_EQ(full->releaseNumber, 0x100);
    EXPECT_EQ(full->manufacturer, "Corvyn");
    EXPECT_EQ(full->identity, "c,n,k,d,Q28MVBTRGB,v");

    auto minimal =
        dravik::SimDescriptor::parse(R"({"vendor_id": 1, "product_id": 2, "interface_number": 0})");
    ASSERT_TRUE(minimal);
    EXPECT_TRUE(minimal->identity.empty());

    const char* refused[] = {
        "",
        "[]",
        R"({"product_id": 2, "interface_number": 0})",
        R"({"vendor_id": 1, "interface_number": 0})",
        R"({"vendor_id": 1, "product_id": 2})",
        R"({"vendor_id": "3A5C", "product_id": 2, "interface_number": 0})",
        R"({"vendor_id": 65536, "product_id": 2, "interface_number": 0})",
        R"({"vendor_id": -1, "product_id": 2, "interface_number": 0})",
        R"({"vendor_id": 1.5, "product_id": 2, "interface_number": 0})",
        R"({"vendor_id": 1, "product_id": 2, "interface_number": 0, "identity": 7})",
        R"({"vendor_id": 1, "product_id": 2, "interface_number": 0, "usage_page": "x"})",
        R"({"vendor_id": 1, "product_id": 2, "interface_number": 0, "manufacturer": null})",
    };
    for (const char* json : refused) {
        std::string error;
        EXPECT_FALSE(dravik::SimDescriptor::parse(json, &error)) << json;
        EXPECT_FALSE(error.empty()) << json;
    }
    EXPECT_FALSE(dravik::SimDescriptor::readFile("/nonexistent/corvyn/x.json"));
}

} // namespace
