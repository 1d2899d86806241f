#pragma once

#include <string>
#include <vector>

// The resource list (.qrc) of the files a tool made: the one place, with the tool itself, that names
// them, so the build compiles in exactly what was drawn and nobody keeps a second list by hand.
class ResourceList {
public:
    struct Entry {
        std::string name; // below the prefix, as the program loads it, e.g. "macro/addDef.png"
        std::string file; // relative to the list's folder; an alias is written when it differs from name
    };

    // The text of the list: every entry under prefix (e.g. "/images"), in the order given.
    static std::string text(const std::string& prefix, const std::vector<Entry>& entries);

    // Writes the list to path, whole or not at all (a new file renamed over the old one). Always
    // writes, even an unchanged list: rcc is rerun from the list's time, and the files it names were
    // just rewritten. Returns false, and leaves no list at path, when it cannot.
    static bool write(const std::string& path, const std::string& prefix, const std::vector<Entry>& entries);
};
