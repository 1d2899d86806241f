#include "TextCopy.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace dravik {

void copyField(char* field, std::size_t size, const std::string& text) {
    if (size == 0)
        return;
    std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    // Back off continuation bytes so the cut lands on a character boundary.
    if (n < text.size()) {
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, size - n);
}

bool acceptPath(const char* path, std::string& out, std::size_t size) {
    if (!path || !*path || size == 0)
        return false;
    std::size_t len = strnlen(path, size);
    if (len >= size) {
        std::fprintf(stderr, "---------- *** SDK path refused: %zu bytes or longer *** ----------\n", size);
        return false;
    }
    out.assign(path, len);
    return true;
}

int leadingInt(const char* text) {
    if (!text)
        return 0;
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

bool isValidUtf8(const std::string& text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t i = 0, n = text.size();
    while (i < n) {
        unsigned char c = s[i];
        std::size_t len;
        unsigned cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        for (std::size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += len;
    }
    return true;
}

std::string toUtf8(const char* text) {
    if (!text)
        return {};
    std::string in(text);
    if (isValidUtf8(in))
        return in;
    std::string out;
    out.reserve(in.size() * 2);
    for (unsigned char c : in) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace dravik
