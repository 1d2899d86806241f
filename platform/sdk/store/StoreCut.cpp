#include "StoreCut.h"

#include <cstring>
#include <utility>
#include <vector>

namespace dravik {

namespace {

using Range = std::pair<std::size_t, std::size_t>;

// The same element at the same place, as far as a removal could leave it: name, attributes and
// value alike; the children are matched one level down.
bool sameHead(const pugi::xml_node& a, const pugi::xml_node& b) {
    if (a.type() != b.type() || std::strcmp(a.name(), b.name()) != 0 ||
        std::strcmp(a.value(), b.value()) != 0)
        return false;
    pugi::xml_attribute x = a.first_attribute(), y = b.first_attribute();
    for (; x && y; x = x.next_attribute(), y = y.next_attribute())
        if (std::strcmp(x.name(), y.name()) != 0 || std::strcmp(x.value(), y.value()) != 0)
            return false;
    return !x && !y;
}

// Pairs the children of the file's node with those kept, in order; a child of the file's with no
// partner is cut whole. False when a kept child has no partner in the file, or a node other than an
// element would have to go.
bool collectCuts(const std::string& text, const pugi::xml_node& file, const pugi::xml_node& kept,
                 std::vector<Range>& cuts) {
    pugi::xml_node k = kept.first_child();
    for (pugi::xml_node f = file.first_child(); f; f = f.next_sibling()) {
        if (k && sameHead(f, k)) {
            if (!collectCuts(text, f, k, cuts))
                return false;
            k = k.next_sibling();
            continue;
        }
        const std::ptrdiff_t name = f.offset_debug();
        if (f.type() != pugi::node_element || name < 1 || text[std::size_t(name) - 1] != '<')
            return false;
        const std::size_t begin = std::size_t(name) - 1;
        const std::size_t end = StoreCut::elementEnd(text, begin);
        if (end == std::string::npos)
            return false;
        cuts.emplace_back(begin, end);
    }
    return !k;
}

// Past a quoted value, a comment, a section or any other markup ending in `close`.
std::size_t skipTo(const std::string& text, std::size_t from, const char* close) {
    const std::size_t at = text.find(close, from);
    return at == std::string::npos ? at : at + std::strlen(close);
}

// Past the '>' of the tag that starts at `from` ('<'), quotes respected; *empty says "/>".
std::size_t tagEnd(const std::string& text, std::size_t from, bool* empty) {
    for (std::size_t i = from + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            i = text.find(c, i + 1);
            if (i == std::string::npos)
                return i;
        } else if (c == '>') {
            *empty = text[i - 1] == '/';
            return i + 1;
        }
    }
    return std::string::npos;
}

} // namespace

std::size_t StoreCut::elementEnd(const std::string& text, std::size_t begin) {
    if (begin >= text.size() || text[begin] != '<')
        return std::string::npos;
    bool empty = false;
    std::size_t at = tagEnd(text, begin, &empty);
    if (at == std::string::npos || empty)
        return at;
    for (int depth = 1; depth > 0;) {
        at = text.find('<', at);
        if (at == std::string::npos)
            return at;
        if (text.compare(at, 4, "<!--") == 0) {
            at = skipTo(text, at + 4, "-->");
        } else if (text.compare(at, 9, "<![CDATA[") == 0) {
            at = skipTo(text, at + 9, "]]>");
        } else if (text.compare(at, 2, "<?") == 0) {
            at = skipTo(text, at + 2, "?>");
        } else if (text.compare(at, 2, "</") == 0) {
            at = skipTo(text, at + 2, ">");
            --depth;
        } else {
            at = tagEnd(text, at, &empty);
            if (!empty)
                ++depth;
        }
        if (at == std::string::npos)
            return at;
    }
    return at;
}

bool StoreCut::withoutRemoved(const std::string& fileBytes, const pugi::xml_document& kept,
                              unsigned parseOptions, std::string* out) {
    std::vector<Range> cuts;
    {
        pugi::xml_document file;
        if (!file.load_buffer(fileBytes.data(), fileBytes.size(), parseOptions, pugi::encoding_utf8))
            return false;
        if (!collectCuts(fileBytes, file, kept, cuts) || cuts.empty())
            return false;
    }
    out->clear();
    out->reserve(fileBytes.size());
    std::size_t from = 0;
    for (const Range& cut : cuts) {
        if (cut.first < from)
            return false;
        out->append(fileBytes, from, cut.first - from);
        from = cut.second;
    }
    out->append(fileBytes, from, std::string::npos);
    // What a later read makes of the result must be the document, or nothing is written.
    pugi::xml_document check;
    if (!check.load_buffer(out->data(), out->size(), parseOptions, pugi::encoding_utf8))
        return false;
    struct Text : pugi::xml_writer {
        std::string s;
        void write(const void* data, size_t size) override { s.append(static_cast<const char*>(data), size); }
    } a, b;
    check.save(a, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    kept.save(b, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return a.s == b.s;
}

} // namespace dravik
