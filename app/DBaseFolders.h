#pragma once

// The user's home and XDG base folders as the whole process sees them. Each must be an absolute
// path: a relative one names a folder inside wherever the program was started, which Qt makes as
// soon as it is asked for it (the platform integration asks for the runtime folder while the
// application object is built), and where the program would then write its own files. So a
// relative one is taken out of the process's own environment before anything reads it: the
// program, Qt and every process the program starts see it as unset and use their defaults.
class DBaseFolders {
public:
    // Removes each single-folder variable that is not an absolute path, and the relative entries of
    // the folder lists; a relative HOME becomes the account's home folder. Each refusal is said once
    // in the log. First thing in main: the environment changes, so no other thread may read it yet.
    static void dropRelativeFolders();
};
