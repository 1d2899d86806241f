#pragma once

#include <string>
#include <vector>

// Turns a fatal signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) into a dump file and a notice
// for the user, then lets the process die with the original signal.
//
// Everything the handler needs (folder, notice command line, local time offset) is prepared by
// install(); the handler itself only uses async-signal-safe system calls.
class CrashHandler {
public:
    // dumpFolder: absolute path; missing levels are created when a crash happens.
    // noticeCommand: argv of the program started (without waiting) to tell the user; empty for none.
    // Returns false when a path is too long to be kept or the handler could not be installed.
    static bool install(const std::string& dumpFolder, const std::vector<std::string>& noticeCommand);

    // Gives the calling thread an alternate signal stack of its own, so that a stack overflow in
    // it still ends in a dump. install() does this for the thread that calls it; every other
    // thread the program starts calls this first. Freed when the thread ends.
    static bool prepareThread();

    // Path of the dump folder as installed (empty before install).
    static std::string dumpFolder();
};
