#pragma once

// The user's XDG base folders as the whole process sees them. Such a folder must be an absolute
// path; a relative one would name a folder inside wherever the program was started, which Qt makes
// as soon as it is asked for the folder (the platform integration asks for the runtime folder
// while the application object is built). So a relative one is taken out of the process's own
// environment before anything reads it: the program, Qt and every process the program starts then
// see it as unset and use their defaults.
class DBaseFolders {
public:
    // Removes each single-folder variable that is not an absolute path, and the relative entries of
    // the folder lists, saying each refusal once in the log. Before anything else in main: the
    // environment is changed, so no other thread may be reading it yet.
    static void dropRelativeFolders();
};
