#include "SignalSafeWriter.h"

#include <cerrno>
#include <unistd.h>

SignalSafeWriter& SignalSafeWriter::bytes(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return *this;
}

SignalSafeWriter& SignalSafeWriter::text(const char* s) {
    if (s == nullptr) {
        return *this;
    }
    std::size_t size = 0;
    while (s[size] != '\0') {
        ++size;
    }
    return bytes(s, size);
}

SignalSafeWriter& SignalSafeWriter::decimal(long long value) {
    char buffer[24];
    char* end = buffer + sizeof(buffer);
    char* p = end;
    const bool negative = value < 0;
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) {
        *--p = '-';
    }
    return bytes(p, static_cast<std::size_t>(end - p));
}

SignalSafeWriter& SignalSafeWriter::hex(std::uintptr_t value, int minDigits) {
    static const char digits[] = "0123456789abcdef";
    char buffer[2 + 2 * sizeof(std::uintptr_t)];
    char* end = buffer + sizeof(buffer);
    char* p = end;
    int count = 0;
    do {
        *--p = digits[value & 0xF];
        value >>= 4;
        ++count;
    } while ((value != 0 || count < minDigits) && p > buffer + 2);
    *--p = 'x';
    *--p = '0';
    return bytes(p, static_cast<std::size_t>(end - p));
}

SignalSafeWriter& SignalSafeWriter::copyFrom(int srcFd) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(srcFd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        bytes(buffer, static_cast<std::size_t>(n));
    }
    return *this;
}
