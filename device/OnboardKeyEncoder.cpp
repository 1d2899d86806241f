#include "OnboardKeyEncoder.h"

#include <climits>
#include <cstring>

namespace {

using Entry = OnboardKeyEncoder::Entry;

constexpr int kKeyFn = -10;
constexpr int kRemapSpecial = -20;

Entry entry(int b0, int b1 = 0, int b2 = 0, int b3 = 0) {
    return {quint8(b0), quint8(b1), quint8(b2), quint8(b3)};
}

Entry defaultEntry(int key) {
    return entry(0, key);
}

// The keys that the keyboard gives a media function of its own unless the profile says otherwise.
Entry noItemEntry(int key) {
    switch (key) {
    case kKeyFn:
        return entry(1);
    case 215:
        return entry(7, 0x32);
    case 127:
        return entry(7, 0x12);
    case 128:
        return entry(7, 0x10);
    case 129:
        return entry(7, 0x11);
    default:
        return defaultEntry(key);
    }
}

Entry keyboardFunction(int key, const keyOperateInfo& info) {
    const int group = OnboardKeyEncoder::fieldNumber(info.p2);
    if (group == 11) {
        const auto [a, b] = OnboardKeyEncoder::numberPair(info.value, int(sizeof info.value));
        return entry(17, 11, a, b);
    }
    const int a = OnboardKeyEncoder::fieldNumber(info.value);
    switch (group) {
    case 0:
        return entry(17);
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        return entry(17, group, a);
    case 3:
        // A 16-bit value, high byte first.
        return entry(17, 3, (a >> 8) & 0xFF, a & 0xFF);
    default:
        return defaultEntry(key);
    }
}

} // namespace

int OnboardKeyEncoder::fieldNumber(const char* field, int size) {
    int i = 0;
    bool negative = false;
    if (i < size && (field[i] == '-' || field[i] == '+')) {
        negative = field[i] == '-';
        ++i;
    }
    long long value = 0;
    bool any = false;
    for (; i < size && field[i] >= '0' && field[i] <= '9'; ++i) {
        any = true;
        if (value <= INT_MAX)
            value = value * 10 + (field[i] - '0');
    }
    if (!any)
        return 0;
    if (value > INT_MAX)
        value = INT_MAX;
    return int(negative ? -value : value);
}

std::array<int, 2> OnboardKeyEncoder::numberPair(const char* field, int size) {
    const int first = fieldNumber(field, size);
    const void* comma = std::memchr(field, ',', strnlen(field, size_t(size)));
    if (!comma)
        return {first, 0};
    const int at = int(static_cast<const char*>(comma) - field) + 1;
    return {first, fieldNumber(field + at, size - at)};
}

int OnboardKeyEncoder::multimediaOnboardCode(const keyOperateInfo& info) {
    static constexpr int kCodes[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
                                     0x30, 0x32, 0x34, 0x23, 0x20, 0x38, 0x39, 0x21};
    const int value = fieldNumber(info.value);
    return value >= 0 && value < int(std::size(kCodes)) ? kCodes[value] : 0;
}

int OnboardKeyEncoder::mouseOnboardScrollFlag(const keyOperateInfo& info) {
    const int value = fieldNumber(info.value);
    return value == 3 || value == 4 ? 1 : 0;
}

int OnboardKeyEncoder::mouseOnboardCode(const keyOperateInfo& info) {
    static constexpr int kButtons[] = {1, 4, 2, 1, 0xFF, 8, 0x10, 0};
    const int value = fieldNumber(info.value);
    return value >= 0 && value < int(std::size(kButtons)) ? kButtons[value] : 0;
}

std::array<int, 3> OnboardKeyEncoder::parseKeyCombination(const keyOperateInfo& info) {
    const auto [mask, key] = numberPair(info.value, int(sizeof info.value));
    int first = 0;
    int second = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (!(mask & (1 << bit)))
            continue;
        if (first == 0)
            first = 0xE0 + bit;
        else
            second = 0xE0 + bit; // a third modifier replaces the second: the entry holds two
    }
    return {first, second, key};
}

std::array<int, 3> OnboardKeyEncoder::shortcutOnboardKeys(int index) {
    static constexpr std::array<int, 2> kShortcuts[] = {
        {0xE2, 0x3D}, {0xE2, 0x2B}, {0xE3, 0x07}, {0xE3, 0x08}, {0xE3, 0x0F}, {0xE0, 0x06},
        {0xE0, 0x1B}, {0xE0, 0x19}, {0xE0, 0x09}, {0xE0, 0x11}, {0xE0, 0x13}, {0xE0, 0x16}};
    if (index < 0 || index >= int(std::size(kShortcuts)))
        return {0, 0, 0};
    return {kShortcuts[index][0], 0, kShortcuts[index][1]};
}

OnboardKeyEncoder::Entry OnboardKeyEncoder::encode(int key, const keyOperateInfo* item,
                                                   const MacroSlotSource& takeMacroSlot) {
    if (key == 0)
        return entry(0);
    if (!item)
        return noItemEntry(key);
    const keyOperateInfo& info = *item;
    const int type = fieldNumber(info.type);
    if (type == -1)
        return noItemEntry(key);
    const int v = fieldNumber(info.value);
    const int p2 = fieldNumber(info.p2);
    switch (type) {
    case 19:
        return keyboardFunction(key, info);
    case 26:
        return p2 == 0 ? entry(17, 4, v) : p2 == 1 ? entry(17, 5, v) : defaultEntry(key);
    case 34:
        return p2 == 0 ? entry(17, 4, v) : p2 == 1 ? entry(17, 6, v) : defaultEntry(key);
    case 0:
        if (v == kRemapSpecial)
            return entry(20);
        if (v == kKeyFn)
            return entry(1);
        return entry(0, v);
    case 1:
        return entry(16, key, takeMacroSlot ? takeMacroSlot(info) : 0);
    case 2: {
        const auto [m1, m2, k] = parseKeyCombination(info);
        return m2 == 0 ? entry(19, m1, k) : entry(19, m1, m2, k);
    }
    case 3:
        return entry(7, multimediaOnboardCode(info));
    case 4:
        return entry(18, mouseOnboardScrollFlag(info), mouseOnboardCode(info));
    case 5:
        return entry(0);
    case 6:
    case 7:
    case 8:
        // The program carries these out itself when the keyboard reports the key.
        return entry(22, 0, 0, key);
    case 9: {
        const auto [modifier, unused, k] = shortcutOnboardKeys(v);
        Q_UNUSED(unused);
        return entry(19, modifier, k);
    }
    case 20:
        return entry(2, v);
    case 21:
        return entry(3, v);
    case 22:
        return entry(4, v);
    case 23:
        return entry(5, v);
    case 24:
        return entry(6, v);
    case 25:
        return entry(8, v);
    case 27:
        return entry(9);
    case 30:
        return entry(10, v);
    case 31:
        return entry(11, v);
    case 32:
        return entry(12, v);
    case 33:
        return entry(13, v);
    default:
        return defaultEntry(key);
    }
}
