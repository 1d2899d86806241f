// A store file made smaller by cutting out of its own text the elements a document no longer holds.
// A file written by someone else may be as large as a read allows and yet print larger than it
// came (pugixml quotes and escapes its own way), so no text the document prints fits: a change
// that only removed elements can still be written as the file's bytes without theirs, which are
// always fewer.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace dravik {

class StoreCut {
public:
    // The file's bytes without the elements that `kept` (the document read from them, less some
    // elements at any depth) no longer holds; false when kept differs from the file in any other
    // way, or the result would not read back as kept. parseOptions: those the file was read with.
    static bool withoutRemoved(const std::string& fileBytes, const pugi::xml_document& kept,
                               unsigned parseOptions, std::string* out);

    // Where the element whose start tag begins at `begin` ends (one past its last byte), or npos
    // when its text is cut short or not an element.
    static std::size_t elementEnd(const std::string& text, std::size_t begin);
};

} // namespace dravik
