// Part of a test run in a child process of its own: for limits that must not bind the test program
// itself (memory, time, another user) or for a death the test provokes. The child prints its own
// failures; its exit status tells the parent whether it passed (0) or not (1).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace forked {

// Starts child in a new process and returns its id (-1 when none could be made). The child ends
// with 0 when it recorded no failure, else 1, unless it ends itself first.
inline pid_t start(const std::function<void()>& child) {
    // Whatever is buffered would otherwise be printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        child();
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    return pid;
}

// Runs child in a new process to its end; its wait status, or -1 when it could not be run.
inline int run(const std::function<void()>& child) {
    const pid_t pid = start(child);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return -1;
    return status;
}

} // namespace forked
