#include "SimState.h"

#include "HexText.h"
#include "ModelTable.h"

#include <cjson/cJSON.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <unistd.h>

namespace simkbd {

std::array<uint8_t, 12> LightSetting::toBytes() const {
    return {ledType,   brightness, speed,     top[0],    top[1],     top[2],
            bottom[0], bottom[1],  bottom[2], direction, fullColour, extra};
}

LightSetting LightSetting::fromBytes(const uint8_t* b) {
    LightSetting s;
    s.ledType = b[0];
    s.brightness = b[1];
    s.speed = b[2];
    s.top = {b[3], b[4], b[5]};
    s.bottom = {b[6], b[7], b[8]};
    s.direction = b[9];
    s.fullColour = b[10];
    s.extra = b[11];
    return s;
}

std::vector<MacroEvent> MacroSlot::events() const {
    std::vector<MacroEvent> out;
    const int count = length / 4;
    for (int i = 0; i < count && (i + 1) * 4 <= kMacroBlock; ++i) {
        const uint8_t* e = block.data() + i * 4;
        out.push_back({e[0], e[1], static_cast<uint16_t>(e[2] << 8 | e[3])});
    }
    return out;
}

bool MacroSlot::empty() const {
    if (playMode || length || playCount)
        return false;
    for (uint8_t b : block)
        if (b)
            return false;
    return true;
}

LightSetting SimState::defaultKbLight() {
    LightSetting s;
    s.ledType = 2; // Wave: a keyboard out of the box shows a moving rainbow
    s.brightness = 4;
    s.speed = 2;
    s.top = {255, 0, 0};
    s.bottom = {0, 0, 255};
    s.fullColour = 1;
    return s;
}

LightSetting SimState::defaultSideLight(bool hasSideLight) {
    LightSetting s;
    if (!hasSideLight)
        return s;
    s.ledType = 2;
    s.brightness = 4;
    s.speed = 2;
    s.top = {0, 255, 0};
    s.bottom = {0, 0, 255};
    s.fullColour = 1;
    return s;
}

std::string SimState::newSerial() {
    std::random_device rd;
    std::string s;
    static const char digits[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i)
        s.push_back(digits[rd() & 0x0F]);
    return s;
}

SimState SimState::defaults(const dravik::SupportedModel& model) {
    SimState s;
    s.serial = newSerial();
    // Every keyboard mode but 13 (DPI, a mouse setting with nothing to show on a keyboard),
    // and Musical Rhythm, which the program always offers.
    for (int m = 0; m <= 16; ++m)
        if (m != 13)
            s.kbModes.modes.push_back(static_cast<uint8_t>(m));
    s.kbModes.modes.push_back(100);
    s.kbModes.speedMax = 4;
    s.kbModes.brightnessMax = 4;
    const bool side = model.sideLeds > 0;
    if (side) {
        s.sideModes.modes = {0, 1, 2, 3, 4, 5};
        s.sideModes.speedMax = 4;
        s.sideModes.brightnessMax = 4;
    }
    s.kbLight = defaultKbLight();
    s.sideLight = defaultSideLight(side);
    // The Fn key itself (bottom row) cannot be given another job on the FN layer.
    s.fnFixed[11] = 1 << 5;
    return s;
}

namespace {

using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

cJSON* byteArray(const uint8_t* data, size_t size) {
    cJSON* a = cJSON_CreateArray();
    for (size_t i = 0; i < size; ++i)
        cJSON_AddItemToArray(a, cJSON_CreateNumber(data[i]));
    return a;
}

cJSON* lightJson(const LightSetting& s) {
    cJSON* o = cJSON_CreateObject();
    cJSON_AddNumberToObject(o, "ledType", s.ledType);
    cJSON_AddNumberToObject(o, "brightness", s.brightness);
    cJSON_AddNumberToObject(o, "speed", s.speed);
    cJSON_AddItemToObject(o, "top", byteArray(s.top.data(), 3));
    cJSON_AddItemToObject(o, "bottom", byteArray(s.bottom.data(), 3));
    cJSON_AddNumberToObject(o, "direction", s.direction);
    cJSON_AddNumberToObject(o, "fullColour", s.fullColour);
    cJSON_AddNumberToObject(o, "extra", s.extra);
    return o;
}

cJSON* modesJson(const ModeList& m) {
    cJSON* o = cJSON_CreateObject();
    cJSON_AddItemToObject(o, "modes", byteArray(m.modes.data(), m.modes.size()));
    cJSON_AddNumberToObject(o, "speedMax", m.speedMax);
    cJSON_AddNumberToObject(o, "brightnessMax", m.brightnessMax);
    return o;
}

cJSON* layerJson(const KeyLayer& layer) {
    cJSON* a = cJSON_CreateArray();
    for (const KeyEntry& e : layer)
        cJSON_AddItemToArray(a, byteArray(e.data(), 4));
    return a;
}

cJSON* macroJson(int slot, const MacroSlot& m) {
    cJSON* o = cJSON_CreateObject();
    cJSON_AddNumberToObject(o, "slot", slot);
    cJSON_AddNumberToObject(o, "playMode", m.playMode);
    cJSON_AddNumberToObject(o, "playCount", m.playCount);
    cJSON_AddNumberToObject(o, "length", m.length);
    cJSON_AddNumberToObject(o, "packets", m.packets);
    cJSON_AddStringToObject(o, "block", toHex(m.block.data(), m.block.size()).c_str());
    // Decoded for whoever reads the file; the block above is what is loaded back.
    cJSON* events = cJSON_AddArrayToObject(o, "events");
    for (const MacroEvent& e : m.events()) {
        cJSON* ev = cJSON_CreateObject();
        cJSON_AddNumberToObject(ev, "code", e.code);
        cJSON_AddNumberToObject(ev, "flags", e.flags);
        cJSON_AddNumberToObject(ev, "delay", e.delayMs);
        cJSON_AddItemToArray(events, ev);
    }
    return o;
}

// Reading: each helper returns false on a field of the wrong shape.
bool readInt(const cJSON* parent, const char* name, int lo, int hi, int& out, std::string& err) {
    const cJSON* v = cJSON_GetObjectItemCaseSensitive(parent, name);
    if (!v)
        return true;
    if (!cJSON_IsNumber(v) || v->valuedouble < lo || v->valuedouble > hi) {
        err = std::string("field \"") + name + "\" is not a number in range";
        return false;
    }
    out = v->valueint;
    return true;
}

bool readByte(const cJSON* parent, const char* name, uint8_t& out, std::string& err) {
    int v = out;
    if (!readInt(parent, name, 0, 255, v, err))
        return false;
    out = static_cast<uint8_t>(v);
    return true;
}

bool readBytes(const cJSON* a, size_t minSize, size_t maxSize, std::vector<uint8_t>& out, std::string& err,
               const char* what) {
    if (!cJSON_IsArray(a)) {
        err = std::string(what) + " is not an array";
        return false;
    }
    out.clear();
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, a) {
        if (!cJSON_IsNumber(item) || item->valuedouble < 0 || item->valuedouble > 255) {
            err = std::string(what) + " holds a value that is not a byte";
            return false;
        }
        out.push_back(static_cast<uint8_t>(item->valueint));
    }
    if (out.size() < minSize || out.size() > maxSize) {
        err = std::string(what) + " has the wrong length";
        return false;
    }
    return true;
}

template <size_t N>
bool readFixed(const cJSON* parent, const char* name, std::array<uint8_t, N>& out, std::string& err) {
    const cJSON* a = cJSON_GetObjectItemCaseSensitive(parent, name);
    if (!a)
        return true;
    std::vector<uint8_t> v;
    if (!readBytes(a, N, N, v, err, name))
        return false;
    std::copy(v.begin(), v.end(), out.begin());
    return true;
}

bool readLight(const cJSON* parent, const char* name, LightSetting& s, std::string& err) {
    const cJSON* o = cJSON_GetObjectItemCaseSensitive(parent, name);
    if (!o)
        return true;
    if (!cJSON_IsObject(o)) {
        err = std::string(name) + " is not an object";
        return false;
    }
    return readByte(o, "ledType", s.ledType, err) && readByte(o, "brightness", s.brightness, err) &&
           readByte(o, "speed", s.speed, err) && readFixed(o, "top", s.top, err) &&
           readFixed(o, "bottom", s.bottom, err) && readByte(o, "direction", s.direction, err) &&
           readByte(o, "fullColour", s.fullColour, err) && readByte(o, "extra", s.extra, err);
}

bool readModes(const cJSON* parent, const char* name, ModeList& m, std::string& err) {
    const cJSON* o = cJSON_GetObjectItemCaseSensitive(parent, name);
    if (!o)
        return true;
    if (!cJSON_IsObject(o)) {
        err = std::string(name) + " is not an object";
        return false;
    }
    if (const cJSON* list = cJSON_GetObjectItemCaseSensitive(o, "modes")) {
        // Room for the marker and the two maxima behind the modes in bytes 6-63.
        if (!readBytes(list, 0, 55, m.modes, err, "modes"))
            return false;
        // A marker byte in the list would end it early on the host's side.
        for (uint8_t mode : m.modes) {
            if (mode == 0xA5 || mode == 0x5A) {
                err = "modes holds a marker byte (0xA5 or 0x5A)";
                return false;
            }
        }
    }
    return readByte(o, "speedMax", m.speedMax, err) && readByte(o, "brightnessMax", m.brightnessMax, err);
}

bool readLayer(const cJSON* a, KeyLayer& layer, std::string& err) {
    if (!cJSON_IsArray(a) || cJSON_GetArraySize(a) != kMatrixKeys) {
        err = "a key layer is not an array of 132 entries";
        return false;
    }
    int i = 0;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, a) {
        std::vector<uint8_t> v;
        if (!readBytes(item, 4, 4, v, err, "key entry"))
            return false;
        std::copy(v.begin(), v.end(), layer[i++].begin());
    }
    return true;
}

bool readMacro(const cJSON* o, MacroSlot& m, std::string& err) {
    if (!cJSON_IsObject(o)) {
        err = "a macro slot is not an object";
        return false;
    }
    if (!readByte(o, "playMode", m.playMode, err) || !readByte(o, "playCount", m.playCount, err) ||
        !readByte(o, "length", m.length, err) || !readByte(o, "packets", m.packets, err))
        return false;
    const cJSON* block = cJSON_GetObjectItemCaseSensitive(o, "block");
    if (block) {
        const auto bytes = cJSON_IsString(block) ? fromHex(block->valuestring) : std::nullopt;
        if (!bytes || bytes->size() != kMacroBlock) {
            err = "a macro block is not 248 bytes of hex";
            return false;
        }
        std::copy(bytes->begin(), bytes->end(), m.block.begin());
    }
    return true;
}

} // namespace

std::string SimState::toJson(bool compact) const {
    JsonPtr root(cJSON_CreateObject(), cJSON_Delete);
    cJSON* r = root.get();
    cJSON_AddNumberToObject(r, "version", 1);
    cJSON_AddStringToObject(r, "serial", serial.c_str());
    cJSON_AddItemToObject(r, "kbLight", lightJson(kbLight));
    cJSON_AddItemToObject(r, "sideLight", lightJson(sideLight));
    cJSON_AddItemToObject(r, "kbModes", modesJson(kbModes));
    cJSON_AddItemToObject(r, "sideModes", modesJson(sideModes));
    cJSON* sleep = cJSON_AddObjectToObject(r, "sleep");
    cJSON_AddNumberToObject(sleep, "light", lightSleepSeconds);
    cJSON_AddNumberToObject(sleep, "keyboard", keyboardSleepSeconds);
    cJSON_AddItemToObject(r, "locks", byteArray(locks.data(), locks.size()));
    cJSON_AddItemToObject(r, "fnFixed", byteArray(fnFixed.data(), fnFixed.size()));
    cJSON* custom = cJSON_AddArrayToObject(r, "custom");
    for (const auto& slot : this->custom)
        cJSON_AddItemToArray(custom, cJSON_CreateString(toHex(slot.data(), slot.size()).c_str()));
    cJSON* layerObj = cJSON_AddObjectToObject(r, "layers");
    cJSON_AddItemToObject(layerObj, "default", layerJson(layers[0]));
    cJSON_AddItemToObject(layerObj, "fn", layerJson(layers[1]));
    cJSON* macroArr = cJSON_AddArrayToObject(r, "macros");
    for (int i = 0; i < kMacroSlots; ++i)
        cJSON_AddItemToArray(macroArr, macroJson(i, macros[i]));
    cJSON_AddNumberToObject(r, "battery", battery);
    cJSON_AddNumberToObject(r, "charging", charging);
    char* text = compact ? cJSON_PrintUnformatted(r) : cJSON_Print(r);
    std::string out = text ? text : "";
    cJSON_free(text);
    return compact ? out : out + "\n";
}

bool SimState::fromJson(const std::string& text, std::string* error) {
    std::string err;
    JsonPtr root(cJSON_Parse(text.c_str()), cJSON_Delete);
    const cJSON* r = root.get();
    SimState s = *this;
    bool ok = r && cJSON_IsObject(r);
    if (!ok)
        err = "not a JSON object";
    if (ok) {
        const cJSON* serialItem = cJSON_GetObjectItemCaseSensitive(r, "serial");
        if (serialItem) {
            if (!cJSON_IsString(serialItem)) {
                err = "serial is not a text";
                ok = false;
            } else {
                s.serial = serialItem->valuestring;
            }
        }
    }
    ok = ok && readLight(r, "kbLight", s.kbLight, err) && readLight(r, "sideLight", s.sideLight, err) &&
         readModes(r, "kbModes", s.kbModes, err) && readModes(r, "sideModes", s.sideModes, err);
    if (ok) {
        if (const cJSON* sleep = cJSON_GetObjectItemCaseSensitive(r, "sleep"))
            ok = readInt(sleep, "light", 0, 65535, s.lightSleepSeconds, err) &&
                 readInt(sleep, "keyboard", 0, 65535, s.keyboardSleepSeconds, err);
    }
    ok = ok && readFixed(r, "locks", s.locks, err) && readFixed(r, "fnFixed", s.fnFixed, err);
    if (ok) {
        if (const cJSON* custom = cJSON_GetObjectItemCaseSensitive(r, "custom")) {
            if (!cJSON_IsArray(custom) || cJSON_GetArraySize(custom) != kCustomSlots) {
                err = "custom is not an array of three slots";
                ok = false;
            }
            for (int i = 0; ok && i < kCustomSlots; ++i) {
                const cJSON* slot = cJSON_GetArrayItem(custom, i);
                const auto bytes = cJSON_IsString(slot) ? fromHex(slot->valuestring) : std::nullopt;
                if (!bytes || bytes->size() != s.custom[i].size()) {
                    err = "a custom slot is not 396 bytes of hex";
                    ok = false;
                } else {
                    std::copy(bytes->begin(), bytes->end(), s.custom[i].begin());
                }
            }
        }
    }
    if (ok) {
        if (const cJSON* layerObj = cJSON_GetObjectItemCaseSensitive(r, "layers")) {
            const cJSON* d = cJSON_GetObjectItemCaseSensitive(layerObj, "default");
            const cJSON* f = cJSON_GetObjectItemCaseSensitive(layerObj, "fn");
            ok = (!d || readLayer(d, s.layers[0], err)) && (!f || readLayer(f, s.layers[1], err));
        }
    }
    if (ok) {
        if (const cJSON* macroArr = cJSON_GetObjectItemCaseSensitive(r, "macros")) {
            if (!cJSON_IsArray(macroArr) || cJSON_GetArraySize(macroArr) != kMacroSlots) {
                err = "macros is not an array of ten slots";
                ok = false;
            }
            for (int i = 0; ok && i < kMacroSlots; ++i)
                ok = readMacro(cJSON_GetArrayItem(macroArr, i), s.macros[i], err);
        }
    }
    ok = ok && readInt(r, "battery", 0, 100, s.battery, err) && readInt(r, "charging", 0, 2, s.charging, err);
    if (!ok) {
        if (error)
            *error = err;
        return false;
    }
    *this = s;
    return true;
}

bool SimState::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return fromJson(text.str(), error);
}

bool SimState::save(const std::string& path, std::string* error) const {
    const std::string text = toJson();
    const std::string tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    size_t done = 0;
    while (ok && done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<size_t>(n);
    }
    if (ok)
        ok = ::fsync(fd) == 0;
    if (fd >= 0 && ::close(fd) != 0)
        ok = false;
    if (ok)
        ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        if (error)
            *error = "cannot write " + path + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
    }
    return ok;
}

} // namespace simkbd
