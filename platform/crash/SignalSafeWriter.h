#pragma once

#include <cstddef>
#include <cstdint>

// Formats text straight onto a file descriptor with write(2) only: no stdio, no allocation,
// so it can run inside a fatal-signal handler.
class SignalSafeWriter {
public:
    explicit SignalSafeWriter(int fd) : m_fd(fd) {}

    SignalSafeWriter& text(const char* s);
    SignalSafeWriter& bytes(const char* data, std::size_t size);
    SignalSafeWriter& decimal(long long value);
    SignalSafeWriter& hex(std::uintptr_t value, int minDigits = 16);
    SignalSafeWriter& newline() { return text("\n"); }

    // Copies everything readable from srcFd to the writer's descriptor.
    SignalSafeWriter& copyFrom(int srcFd);

private:
    int m_fd;
};
