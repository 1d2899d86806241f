#include "FirmwareIdentity.h"

#include "core/TextCopy.h"

#include <cstring>

namespace dravik {

namespace {
constexpr std::size_t kFields = 7;
}

std::vector<std::string> FirmwareIdentity::split(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() + 1 < kFields) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            break;
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    fields.push_back(text.substr(start));
    fields.resize(kFields);
    return fields;
}

void FirmwareIdentity::fill(const std::string& text, firmwareStu* record) {
    std::memset(record, 0, sizeof *record);
    std::vector<std::string> f = split(text);
    copyField(record->chip, f[0]);
    copyField(record->number, f[1]);
    copyField(record->kind, f[2]);
    copyField(record->code, f[3]);
    copyField(record->model, f[4]);
    copyField(record->version, f[5]);
    copyField(record->buildTime, f[6]);
    copyField(record->identityText, text);
}

} // namespace dravik
