#include "ResourceList.h"

#include <cstdio>

namespace {

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

std::string ResourceList::text(const std::string& prefix, const std::vector<Entry>& entries) {
    std::string out =
        "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"" + escaped(prefix) + "\">\n";
    for (const Entry& entry : entries) {
        out += "        <file";
        if (entry.name != entry.file)
            out += " alias=\"" + escaped(entry.name) + "\"";
        out += ">" + escaped(entry.file) + "</file>\n";
    }
    out += "    </qresource>\n</RCC>\n";
    return out;
}

bool ResourceList::write(const std::string& path, const std::string& prefix,
                         const std::vector<Entry>& entries) {
    // An old list must not outlive a failed run: the build would compile in pictures of the run before.
    std::remove(path.c_str());
    const std::string temporary = path + ".new";
    FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f)
        return false;
    const std::string content = text(prefix, entries);
    const bool written = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    if (std::fclose(f) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
