// The supported-model table: which USB ids belong to which keyboard model, and the model's
// fixed facts. Read from one data file (compiled in; CORVYN_MODEL_TABLE names another file
// for tests and for adding real ids without a rebuild).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dravik {

struct UsbId {
    uint16_t vid = 0;
    uint16_t pid = 0;
    bool operator==(const UsbId& o) const { return vid == o.vid && pid == o.pid; }
};

// What a model's key-layout file describes and how the layout generator lays it out.
struct ModelLayout {
    std::string introduction; // the file's "Introduction", e.g. "104Key"
    int width = 0;            // the keyboard at zoom 1.0, in pixels: the key area less its margin,
    int height = 0;           // and the size of its picture
    int sideValid = 0;        // side-light entries that are lit (of sideLeds)
    int hidDeviceType = 0;    // the file's "HidDeviceType"
    std::string keyGrid;      // the generator's key grid: "full", "full-media", "98", "82", "66"
    std::string sideRing;     // the generator's side-light ring, empty for none
};

struct SupportedModel {
    std::string model;   // model code, e.g. "T41RGB"
    std::string product; // product name
    std::string device;  // device ("like") name
    std::string deviceType;
    int keys = 0;
    int sideLeds = 0;
    int interfaceNumber = -1;
    int usagePage = 0;
    int usage = 0;
    UsbId wired;
    std::optional<UsbId> receiver;
    std::optional<ModelLayout> layout; // none: a model without a key-layout file
};

// Where an id matched: the model and whether it is the model's receiver.
struct ModelMatch {
    const SupportedModel* model = nullptr;
    bool receiver = false;
};

class ModelTable {
public:
    // Parses the JSON text; false (and the table left empty) on any malformed entry.
    bool parse(const std::string& json, std::string* error = nullptr);

    // The compiled-in table, or the file CORVYN_MODEL_TABLE names when that is set and valid.
    static const ModelTable& builtin();

    const std::vector<SupportedModel>& models() const { return models_; }
    const std::vector<UsbId>& updateModeIds() const { return updateModeIds_; }
    const SupportedModel* find(const std::string& modelCode) const;
    ModelMatch match(UsbId id) const;
    bool isUpdateMode(UsbId id) const;

private:
    std::vector<SupportedModel> models_;
    std::vector<UsbId> updateModeIds_;
};

// "3A5C" -> 0x3A5C; nullopt unless exactly four hex digits.
std::optional<uint16_t> parseHex16(const std::string& text);
// 0x3A5C -> "3A5C"
std::string formatHex16(uint16_t value);

} // namespace dravik
