#pragma once

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

// For a child the test forked, before it execs: the child is ended with the test program, so a test
// that crashes leaves no software keyboard or X server behind holding CTest's output open. The signal
// follows the forking thread, so fork from a thread that lives as long as the child should.
inline void endWithTest(pid_t test) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != test) // the test ended before the line above took hold
        ::_exit(127);
}
