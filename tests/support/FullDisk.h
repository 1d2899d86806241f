// A disk that takes no more bytes, for this process while the object lives: the file-size limit
// is lowered so that every write to a regular file fails (EFBIG), as on a full disk, for root too.
// Given a size, a file takes that many bytes and every write past them fails: a disk that fills
// up part-way through writing a file. Pipes and terminals are not bound by it, so the test's own
// output goes on.
#pragma once

#include <csignal>
#include <sys/resource.h>

class FullDisk {
public:
    explicit FullDisk(rlim_t bytesPerFile = 0) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // Past the limit the kernel also sends SIGXFSZ, which would end the process.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytesPerFile;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = SIG_DFL;
};
