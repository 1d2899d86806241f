#include "ModelTable.h"

#include <cJSON.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace dravik {

extern const char* const kBuiltinModelTableJson; // generated from data/supported_models.json

namespace {

using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

bool readString(const cJSON* obj, const char* key, std::string& out) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(obj, key);
    if (!cJSON_IsString(item) || !item->valuestring)
        return false;
    out = item->valuestring;
    return true;
}

bool readInt(const cJSON* obj, const char* key, int& out) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(obj, key);
    if (!cJSON_IsNumber(item))
        return false;
    out = item->valueint;
    return true;
}

bool readId(const cJSON* obj, UsbId& out) {
    std::string vid, pid;
    if (!cJSON_IsObject(obj) || !readString(obj, "vid", vid) || !readString(obj, "pid", pid))
        return false;
    auto v = parseHex16(vid);
    auto p = parseHex16(pid);
    if (!v || !p)
        return false;
    out = {*v, *p};
    return true;
}

// The optional "layout" object; false when it is there but malformed.
bool readLayout(const cJSON* obj, std::optional<ModelLayout>& out) {
    if (obj == nullptr)
        return true;
    ModelLayout layout;
    if (!cJSON_IsObject(obj) || !readString(obj, "introduction", layout.introduction) ||
        !readInt(obj, "width", layout.width) || !readInt(obj, "height", layout.height) ||
        !readInt(obj, "sideValid", layout.sideValid) ||
        !readInt(obj, "hidDeviceType", layout.hidDeviceType) || !readString(obj, "keyGrid", layout.keyGrid))
        return false;
    const cJSON* ring = cJSON_GetObjectItemCaseSensitive(obj, "sideRing");
    if (cJSON_IsString(ring) && ring->valuestring)
        layout.sideRing = ring->valuestring;
    else if (!cJSON_IsNull(ring))
        return false;
    if (layout.width <= 0 || layout.width > 2000 || layout.height <= 0 || layout.height > 1000 ||
        layout.sideValid < 0 || layout.keyGrid.empty())
        return false;
    out = layout;
    return true;
}

} // namespace

std::optional<uint16_t> parseHex16(const std::string& text) {
    if (text.size() != 4)
        return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        value <<= 4;
        if (c >= '0' && c <= '9')
            value |= unsigned(c - '0');
        else if (c >= 'a' && c <= 'f')
            value |= unsigned(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value |= unsigned(c - 'A' + 10);
        else
            return std::nullopt;
    }
    return uint16_t(value);
}

std::string formatHex16(uint16_t value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04X", unsigned(value));
    return buf;
}

bool ModelTable::parse(const std::string& json, std::string* error) {
    models_.clear();
    updateModeIds_.clear();
    auto fail = [&](const std::string& why) {
        models_.clear();
        updateModeIds_.clear();
        if (error)
            *error = why;
        return false;
    };
    JsonPtr root(cJSON_ParseWithLength(json.data(), json.size()), cJSON_Delete);
    if (!root || !cJSON_IsObject(root.get()))
        return fail("not a JSON object");
    const cJSON* models = cJSON_GetObjectItemCaseSensitive(root.get(), "models");
    if (!cJSON_IsArray(models))
        return fail("no \"models\" array");
    const cJSON* entry = nullptr;
    cJSON_ArrayForEach(entry, models) {
        SupportedModel m;
        if (!readString(entry, "model", m.model) || m.model.empty())
            return fail("a model without a model code");
        if (!readString(entry, "product", m.product) || !readString(entry, "device", m.device) ||
            !readString(entry, "deviceType", m.deviceType) || !readInt(entry, "keys", m.keys) ||
            !readInt(entry, "sideLeds", m.sideLeds) || !readInt(entry, "interface", m.interfaceNumber) ||
            !readInt(entry, "usagePage", m.usagePage) || !readInt(entry, "usage", m.usage))
            return fail(m.model + ": missing or mistyped field");
        if (!readId(cJSON_GetObjectItemCaseSensitive(entry, "wired"), m.wired))
            return fail(m.model + ": bad wired id");
        const cJSON* receiver = cJSON_GetObjectItemCaseSensitive(entry, "receiver");
        if (receiver) {
            UsbId id;
            if (!readId(receiver, id))
                return fail(m.model + ": bad receiver id");
            m.receiver = id;
        }
        if (m.keys <= 0 || m.keys > 132 || m.sideLeds < 0 || m.sideLeds > 60)
            return fail(m.model + ": key or side-LED count out of range");
        if (!readLayout(cJSON_GetObjectItemCaseSensitive(entry, "layout"), m.layout) ||
            (m.layout && m.layout->sideValid > m.sideLeds))
            return fail(m.model + ": bad layout");
        if (find(m.model))
            return fail(m.model + ": listed twice");
        for (const auto& other : models_) {
            if (other.wired == m.wired || (other.receiver && other.receiver == m.wired) ||
                (m.receiver && (other.wired == *m.receiver || other.receiver == m.receiver)))
                return fail(m.model + ": USB id shared with " + other.model);
        }
        models_.push_back(std::move(m));
    }
    const cJSON* update = cJSON_GetObjectItemCaseSensitive(root.get(), "updateModeIds");
    if (cJSON_IsArray(update)) {
        const cJSON* id = nullptr;
        cJSON_ArrayForEach(id, update) {
            UsbId u;
            if (!readId(id, u))
                return fail("bad update-mode id");
            updateModeIds_.push_back(u);
        }
    }
    if (models_.empty())
        return fail("no models");
    return true;
}

const ModelTable& ModelTable::builtin() {
    static const ModelTable table = [] {
        ModelTable t;
        if (const char* path = std::getenv("CORVYN_MODEL_TABLE"); path && *path) {
            std::ifstream in(path, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            std::string error;
            if (in && t.parse(text.str(), &error))
                return t;
            std::fprintf(stderr, "---------- *** Model table [%s] unusable: %s *** ----------\n", path,
                         error.c_str());
        }
        t.parse(kBuiltinModelTableJson);
        return t;
    }();
    return table;
}

const SupportedModel* ModelTable::find(const std::string& modelCode) const {
    for (const auto& m : models_)
        if (m.model == modelCode)
            return &m;
    return nullptr;
}

ModelMatch ModelTable::match(UsbId id) const {
    for (const auto& m : models_) {
        if (m.wired == id)
            return {&m, false};
        if (m.receiver && *m.receiver == id)
            return {&m, true};
    }
    return {};
}

bool ModelTable::isUpdateMode(UsbId id) const {
    for (const auto& u : updateModeIds_)
        if (u == id)
            return true;
    return false;
}

} // namespace dravik
