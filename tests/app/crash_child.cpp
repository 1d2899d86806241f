// Built only for the tests: installs the crash handler, then crashes in the way it is told.
//   crash_child <dump folder> <kind> <notice marker file>
//   crash_child notice <marker file>        (what the handler starts: writes the marker)
#include "CrashHandler.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

// Read at run time so the compiler cannot prove the recursion endless.
volatile bool g_keepRecursing = true;

extern "C" {

__attribute__((noinline)) int overflowStack(volatile int depth) {
    volatile char pad[4096];
    pad[0] = static_cast<char>(depth);
    if (!g_keepRecursing) {
        return pad[0];
    }
    return overflowStack(depth + 1) + pad[0];
}

__attribute__((noinline)) void crashOnPurpose(const char* kind) {
    if (std::strcmp(kind, "segv") == 0) {
        volatile int* nowhere = nullptr;
        *nowhere = 42;
    } else if (std::strcmp(kind, "stack") == 0) {
        overflowStack(0);
    } else if (std::strcmp(kind, "thread_stack") == 0) {
        // A thread of the program's own, prepared as the program prepares its worker threads.
        std::thread worker([] {
            if (CrashHandler::prepareThread()) {
                overflowStack(0);
            }
        });
        worker.join();
    } else if (std::strcmp(kind, "abort") == 0) {
        std::abort();
    } else if (std::strcmp(kind, "fpe") == 0) {
        // Integer division by zero does not trap on every machine (some virtual ones return 0).
        std::raise(SIGFPE);
    } else if (std::strcmp(kind, "ill") == 0) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_trap();
#else
        std::raise(SIGILL);
#endif
    } else if (std::strcmp(kind, "bus") == 0) {
        std::raise(SIGBUS);
    }
}
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "notice") == 0) {
        std::ofstream(argv[2]) << "notice shown\n";
        return 0;
    }
    if (argc != 4) {
        return 2;
    }
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (n <= 0) {
        return 3;
    }
    self[n] = '\0';
    if (!CrashHandler::install(argv[1], {self, "notice", argv[3]})) {
        return 4;
    }
    crashOnPurpose(argv[2]);
    return 0; // an unknown kind: no crash
}
