#include "SimDescriptor.h"

#include "core/RegularFile.h"

#include <cJSON.h>

#include <cmath>
#include <memory>

namespace dravik {

namespace {

using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// A descriptor is a few hundred bytes; anything far larger is not one.
constexpr std::size_t kMaxDescriptorBytes = 64 * 1024;

enum class Field { Missing, Ok, Bad };

Field readInt(const cJSON* obj, const char* key, long lo, long hi, int& out) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(obj, key);
    if (!item)
        return Field::Missing;
    if (!cJSON_IsNumber(item))
        return Field::Bad;
    double v = item->valuedouble;
    if (std::floor(v) != v || v < double(lo) || v > double(hi))
        return Field::Bad;
    out = int(v);
    return Field::Ok;
}

Field readText(const cJSON* obj, const char* key, std::string& out) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(obj, key);
    if (!item)
        return Field::Missing;
    if (!cJSON_IsString(item) || !item->valuestring)
        return Field::Bad;
    out = item->valuestring;
    return Field::Ok;
}

} // namespace

std::optional<SimDescriptor> SimDescriptor::parse(const std::string& json, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<SimDescriptor> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    JsonPtr root(cJSON_ParseWithLength(json.data(), json.size()), cJSON_Delete);
    if (!root || !cJSON_IsObject(root.get()))
        return fail("not a JSON object");
    SimDescriptor d;
    int vid = 0, pid = 0;
    if (readInt(root.get(), "vendor_id", 0, 0xFFFF, vid) != Field::Ok)
        return fail("vendor_id missing or not a 16-bit integer");
    if (readInt(root.get(), "product_id", 0, 0xFFFF, pid) != Field::Ok)
        return fail("product_id missing or not a 16-bit integer");
    if (readInt(root.get(), "interface_number", -1, 255, d.interfaceNumber) != Field::Ok)
        return fail("interface_number missing or not an integer");
    d.vendorId = uint16_t(vid);
    d.productId = uint16_t(pid);
    struct IntField {
        const char* key;
        int* out;
    };
    for (IntField f : {IntField{"usage_page", &d.usagePage}, IntField{"usage", &d.usage},
                       IntField{"release_number", &d.releaseNumber}})
        if (readInt(root.get(), f.key, 0, 0xFFFF, *f.out) == Field::Bad)
            return fail(std::string(f.key) + " is not a 16-bit integer");
    struct TextField {
        const char* key;
        std::string* out;
    };
    for (TextField f :
         {TextField{"serial_number", &d.serialNumber}, TextField{"manufacturer", &d.manufacturer},
          TextField{"product", &d.product}, TextField{"identity", &d.identity}})
        if (readText(root.get(), f.key, *f.out) == Field::Bad)
            return fail(std::string(f.key) + " is not a string");
    return d;
}

std::optional<SimDescriptor> SimDescriptor::readFile(const std::string& path, std::string* error) {
    // Anyone may drop files into the folder: a FIFO or a device named like a descriptor must not
    // hang the reader, and a huge file is not a descriptor.
    std::string text;
    RegularFile::Status status = RegularFile::read(path, kMaxDescriptorBytes, text);
    if (status != RegularFile::Status::Ok) {
        if (error)
            *error = path + ": " + RegularFile::describe(status);
        return std::nullopt;
    }
    return parse(text, error);
}

} // namespace dravik
