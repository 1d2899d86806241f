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
