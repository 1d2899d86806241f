// Bounded text copies into the SDK's fixed-size record fields.
#pragma once

#include <climits>
#include <cstddef>
#include <string>

namespace dravik {

// Copies text into a field of `size` bytes: at most size-1 bytes, never splitting a UTF-8
// character, NUL-terminated, the rest of the field zeroed.
void copyField(char* field, std::size_t size, const std::string& text);

template <std::size_t N> void copyField(char (&field)[N], const std::string& text) {
    copyField(field, N, text);
}

// The text of a NUL-terminated field that may lack its terminator.
template <std::size_t N> std::string fieldText(const char (&field)[N]) {
    std::size_t len = 0;
    while (len < N && field[len])
        ++len;
    return std::string(field, len);
}

// A path handed across the boundary in a buffer of `size` bytes (a file path: the system's path
// limit; a HID path: its record field): false when null, empty or `size` bytes or longer (such a
// path is refused, never truncated).
bool acceptPath(const char* path, std::string& out, std::size_t size = PATH_MAX);

// The leading signed decimal number of a text, 0 when there is none (as the callers read it).
int leadingInt(const char* text);

bool isValidUtf8(const std::string& text);
// Text that is valid UTF-8 stays as it is; anything else is taken as Latin-1 and converted.
std::string toUtf8(const char* text);

} // namespace dravik
