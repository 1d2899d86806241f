#include "StoreDocument.h"

#include "AtomicFile.h"
#include "StoreCut.h"
#include "core/RegularFile.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace dravik {

namespace {

// doc is null for a file that could not be parsed: the refusal is remembered for as long as the
// file stays the same, so a large damaged file is not read again on every call.
struct CacheEntry {
    std::shared_ptr<StoreDocument> doc;
    std::uint64_t lastUse = 0;
    RegularFile::Identity refused;
};

// Far above what ten profiles with every light hold (well under a megabyte); a larger file is
// refused unread, and a save that would make one is refused before anything is written.
constexpr std::size_t kMaxStoreBytes = StoreDocument::kMaxFileBytes;
// Our own files nest five levels; deeper documents are refused, since writing them back costs
// memory that grows with the square of the depth (one indented line per level).
constexpr int kMaxStoreDepth = 16;

// A program has a few layer files and one macro file open at a time; the cap only keeps a
// long run that touches many export files from growing without bound.
constexpr std::size_t kCacheLimit = 32;

std::mutex& cacheMutex() {
    static std::mutex m;
    return m;
}

std::map<std::string, CacheEntry>& cache() {
    static std::map<std::string, CacheEntry> c;
    return c;
}

std::uint64_t useClock = 0;

// Enters a document (or a refusal) for path, making room by dropping the least recently used.
// The caller holds the cache lock.
void remember(const std::string& path, CacheEntry entry) {
    auto& c = cache();
    if (c.size() >= kCacheLimit && c.find(path) == c.end()) {
        auto oldest = c.begin();
        for (auto i = c.begin(); i != c.end(); ++i)
            if (i->second.lastUse < oldest->second.lastUse)
                oldest = i;
        c.erase(oldest);
    }
    c[path] = std::move(entry);
}

// How every store file is laid out: two spaces per level, one element per line. A file whose
// laid-out text would pass the read limit is written without either.
constexpr const char* kIndent = "  ";
constexpr unsigned kFormat = pugi::format_default;
// A file that came without a declaration gets none: pugixml's own would make it larger.
constexpr unsigned kCompactFormat = pugi::format_raw | pugi::format_no_declaration;

// Every block pugixml takes is counted, so the store can tell how much its documents hold. Each
// block carries its size in front of it, as pugixml frees blocks without saying how large they are.
std::atomic<std::size_t> pugixmlBytes{0};
constexpr std::size_t kBlockHeader = alignof(std::max_align_t);

void* countedAllocate(size_t size) {
    void* block = std::malloc(size + kBlockHeader);
    if (!block)
        return nullptr;
    *static_cast<std::size_t*>(block) = size;
    pugixmlBytes.fetch_add(size, std::memory_order_relaxed);
    return static_cast<char*>(block) + kBlockHeader;
}

void countedDeallocate(void* pointer) {
    if (!pointer)
        return;
    void* block = static_cast<char*>(pointer) - kBlockHeader;
    pugixmlBytes.fetch_sub(*static_cast<std::size_t*>(block), std::memory_order_relaxed);
    std::free(block);
}

// Set before main, while pugixml holds nothing yet: every block it frees is then one of ours.
[[maybe_unused]] const bool countingInstalled = [] {
    pugi::set_memory_management_functions(countedAllocate, countedDeallocate);
    return true;
}();

// pugixml holds about four times a freshly parsed file (a node or attribute record for each few
// bytes of it; the text itself is the document's own), and a page or two for a small one whatever
// its size. Past this multiple of what the cached files hold, the rest is the room of replaced
// values.
constexpr std::size_t kMemoryPerFileByte = 7;
constexpr std::size_t kMemoryPerDocument = 64u << 10;
constexpr std::size_t kMemorySlack = 256u << 10;

class AppendWriter : public pugi::xml_writer {
public:
    explicit AppendWriter(std::string& out) : out_(out) {}
    void write(const void* data, size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

// A document that cannot be saved in parts is saved whole into one buffer per thread that keeps its
// size from save to save: a fresh string grew by copying itself over and over and touched new
// pages each time, which cost more than writing the file.
std::string& wholeTextBuffer(std::size_t expected) {
    thread_local std::string text;
    text.clear();
    if (text.capacity() < expected)
        text.reserve(expected);
    return text;
}

bool withinDepth(const pugi::xml_node& top, int maxDepth) {
    pugi::xml_node n = top;
    int depth = 0;
    for (;;) {
        if (pugi::xml_node child = n.first_child()) {
            n = child;
            if (++depth > maxDepth)
                return false;
            continue;
        }
        while (!n.next_sibling()) {
            if (depth == 0)
                return true;
            n = n.parent();
            if (--depth == 0)
                return true;
        }
        n = n.next_sibling();
    }
}

// Parses text into doc in place, refusing what is too deep to be one of our files. The document
// points into text, which must outlive it: a full file is 16 MiB, and a copy of it touched as many
// new pages again.
bool parseBounded(pugi::xml_document& doc, std::string& text, unsigned options) {
    if (!doc.load_buffer_inplace(text.data(), text.size(), options, pugi::encoding_utf8))
        return false;
    if (!withinDepth(doc, kMaxStoreDepth)) {
        doc.reset();
        return false;
    }
    return true;
}

bool isStoreRoot(const pugi::xml_node& root) {
    if (std::string(root.name()) != StoreDocument::kStoreRoot)
        return false;
    // Only version 1 exists; a newer file is not ours to rewrite.
    pugi::xml_attribute v = root.attribute("version");
    return v && std::string(v.value()) == "1";
}

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration;

thread_local bool saveTooLarge = false;

// Refuses, with a log line, text that the next open would refuse for its size.
bool fitsReadLimit(const std::string& path, std::size_t bytes) {
    if (bytes <= kMaxStoreBytes)
        return true;
    saveTooLarge = true;
    std::fprintf(stderr, "store: %s not written: %zu bytes would pass the %zu-byte limit of a read\n",
                 path.c_str(), bytes, kMaxStoreBytes);
    return false;
}

} // namespace

std::size_t StoreDocument::allocatedBytes() {
    return pugixmlBytes.load(std::memory_order_relaxed);
}

bool StoreDocument::lastSaveTooLarge() {
    return saveTooLarge;
}

void StoreDocument::forgetTooLarge() {
    saveTooLarge = false;
}

bool StoreDocument::readSignature(const std::string& path, Signature& sig, bool& missing) {
    struct stat st {};
    missing = false;
    if (::stat(path.c_str(), &st) != 0) {
        missing = errno == ENOENT || errno == ENOTDIR;
        return false;
    }
    if (!S_ISREG(st.st_mode))
        return false;
    sig.dev = st.st_dev;
    sig.ino = st.st_ino;
    sig.size = static_cast<std::uint64_t>(st.st_size);
    sig.mtimeSec = st.st_mtim.tv_sec;
    sig.mtimeNsec = st.st_mtim.tv_nsec;
    return true;
}

std::shared_ptr<StoreDocument> StoreDocument::open(const std::string& path, State* state) {
    State dummy;
    State& st = state ? *state : dummy;
    Signature sig;
    bool missing = false;
    if (!readSignature(path, sig, missing)) {
        st = missing ? State::Missing : State::Invalid;
        return nullptr;
    }

    std::lock_guard<std::mutex> lock(cacheMutex());
    auto& c = cache();
    auto it = c.find(path);
    if (it != c.end() && it->second.doc && it->second.doc->signature_ == sig) {
        it->second.lastUse = ++useClock;
        st = State::Valid;
        return it->second.doc;
    }
    if (it != c.end() && !it->second.doc && it->second.refused == sig) {
        it->second.lastUse = ++useClock;
        st = State::Invalid;
        return nullptr;
    }
    if (it != c.end())
        c.erase(it);

    // A new or changed file: the moment to clear away what an interrupted write left beside it.
    AtomicFile::removeStale(path);

    // Read through the descriptor we check, so a file swapped for a FIFO or a device after the
    // stat above is still refused, and remember the version we actually read.
    std::string bytes;
    RegularFile::Identity read;
    RegularFile::Status status = RegularFile::read(path, kMaxStoreBytes, bytes, &read);
    if (status == RegularFile::Status::Missing) {
        st = State::Missing;
        return nullptr;
    }
    auto doc = std::make_shared<StoreDocument>();
    doc->path_ = path;
    doc->signature_ = read;
    doc->text_ = std::move(bytes);
    if (status != RegularFile::Status::Ok || !parseBounded(doc->doc_, doc->text_, kParseOptions) ||
        !isStoreRoot(doc->root())) {
        if (status != RegularFile::Status::Ok)
            std::fprintf(stderr, "store: %s refused: %s\n", path.c_str(), RegularFile::describe(status));
        st = State::Invalid;
        remember(path, CacheEntry{nullptr, ++useClock, read});
        return nullptr;
    }
    remember(path, CacheEntry{doc, ++useClock, {}});
    st = State::Valid;
    return doc;
}

std::shared_ptr<StoreDocument> StoreDocument::openForeign(const std::string& path, const char* rootName) {
    std::string bytes;
    if (RegularFile::read(path, kMaxStoreBytes, bytes) != RegularFile::Status::Ok)
        return nullptr;
    auto doc = std::make_shared<StoreDocument>();
    doc->path_ = path;
    doc->text_ = std::move(bytes);
    if (!parseBounded(doc->doc_, doc->text_, pugi::parse_default))
        return nullptr;
    if (std::string(doc->root().name()) != rootName)
        return nullptr;
    return doc;
}

std::shared_ptr<StoreDocument> StoreDocument::createEmpty(const std::string& path) {
    auto doc = std::make_shared<StoreDocument>();
    doc->path_ = path;
    pugi::xml_node decl = doc->doc_.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc->doc_.append_child(kStoreRoot);
    root.append_attribute("version") = kStoreVersion;
    return doc;
}

StoreDocument::State StoreDocument::check(const std::string& path) {
    AtomicFile::removeStale(path);
    State st = State::Invalid;
    open(path, &st);
    return st;
}

void StoreDocument::clearCache() {
    std::lock_guard<std::mutex> lock(cacheMutex());
    cache().clear();
}

pugi::xml_node StoreDocument::root() {
    markAllStale();
    return doc_.document_element();
}

void StoreDocument::markAllStale() {
    for (auto& part : partText_) {
        part.second.current = false;
        for (auto& item : part.second.items)
            item.second.current = false;
    }
}

pugi::xml_node StoreDocument::part(pugi::xml_node node) {
    const pugi::xml_node root = doc_.document_element();
    pugi::xml_node top = node, item;
    while (top && top.parent() != root) {
        item = top;
        top = top.parent();
    }
    if (!top) {
        if (node)
            markAllStale(); // the root or the document itself: anything may change
        return node;
    }
    auto it = partText_.find(top.internal_object());
    if (it == partText_.end())
        return node;
    PartText& part = it->second;
    part.current = false;
    if (!item) {
        for (auto& i : part.items)
            i.second.current = false;
    } else if (auto i = part.items.find(item.internal_object()); i != part.items.end()) {
        i->second.current = false;
    }
    return node;
}

bool StoreDocument::frame(pugi::xml_node element, unsigned depth, std::string& head,
                          std::string& tail) const {
    // Only an element whose children are all elements prints as its start tag, its children one
    // per line and its end tag; text or comments beside the children change how their neighbours
    // are laid out. After the root, the document must hold nothing.
    if (!element.first_child() || (depth == 0 && element.next_sibling()))
        return false;
    for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling())
        if (c.type() != pugi::node_element)
            return false;
    // The frame is printed by pugixml itself, around one stand-in child, so that it matches the
    // whole document's text to the byte whatever the declaration and attributes hold.
    pugi::xml_document shell;
    if (depth == 0)
        for (pugi::xml_node n = doc_.first_child(); n != element; n = n.next_sibling())
            shell.append_copy(n);
    pugi::xml_node copy = shell.append_child(element.name());
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        copy.append_copy(a);
    pugi::xml_node standIn = copy.append_child(element.first_child().name());
    std::string text, end;
    AppendWriter textWriter(text), endWriter(end);
    if (depth == 0)
        shell.save(textWriter, kIndent, kFormat, pugi::encoding_utf8);
    else
        copy.print(textWriter, kIndent, kFormat, pugi::encoding_utf8, depth);
    standIn.print(endWriter, kIndent, kFormat, pugi::encoding_utf8, depth + 1);
    const std::size_t standInLength = end.size();
    for (unsigned i = 0; i < depth; ++i)
        end += kIndent;
    end += std::string("</") + element.name() + ">\n";
    if (text.size() < end.size() || text.compare(text.size() - end.size(), end.size(), end) != 0)
        return false;
    head = text.substr(0, text.size() - end.size());
    tail = end.substr(standInLength);
    return true;
}

void StoreDocument::build(pugi::xml_node part, PartText& slot) const {
    slot.text.clear();
    std::string head, tail;
    if (!frame(part, 1, head, tail)) {
        slot.items.clear();
        AppendWriter w(slot.text);
        part.print(w, kIndent, kFormat, pugi::encoding_utf8, 1);
        return;
    }
    // Texts of items still in the part move to the new table; those of removed items go.
    std::unordered_map<const void*, ItemText> kept;
    kept.reserve(slot.items.size() + 1);
    slot.text += head;
    for (pugi::xml_node c = part.first_child(); c; c = c.next_sibling()) {
        ItemText& item = kept[c.internal_object()];
        auto old = slot.items.find(c.internal_object());
        if (old != slot.items.end())
            item = std::move(old->second);
        if (!item.current) {
            item.text.clear();
            AppendWriter w(item.text);
            c.print(w, kIndent, kFormat, pugi::encoding_utf8, 2);
            item.current = true;
        }
        slot.text += item.text;
    }
    slot.text += tail;
    slot.items = std::move(kept);
}

std::string StoreDocument::fullText() const {
    std::string text;
    AppendWriter w(text);
    doc_.save(w, kIndent, kFormat, pugi::encoding_utf8);
    return text;
}

bool StoreDocument::save() {
    saveTooLarge = false;
    bool ok;
    std::string head, tail;
    if (frame(readRoot(), 0, head, tail)) {
        // Texts of parts still under the root move to the new table; those of removed parts go.
        std::unordered_map<const void*, PartText> kept;
        kept.reserve(partText_.size() + 1);
        std::vector<std::string_view> pieces{head};
        try {
            for (pugi::xml_node c = readRoot().first_child(); c; c = c.next_sibling()) {
                PartText& slot = kept[c.internal_object()];
                auto old = partText_.find(c.internal_object());
                if (old != partText_.end())
                    slot = std::move(old->second);
                if (!slot.current) {
                    build(c, slot);
                    slot.current = true;
                }
                pieces.emplace_back(slot.text);
            }
        } catch (...) {
            partText_.clear();
            throw;
        }
        pieces.emplace_back(tail);
        partText_ = std::move(kept);
        std::size_t bytes = 0;
        for (std::string_view piece : pieces)
            bytes += piece.size();
        // The kept texts stay what the nodes print laid out, for the next save.
        ok = bytes <= kMaxStoreBytes ? AtomicFile::write(path_, pieces) : saveCompact();
    } else {
        partText_.clear();
        // The file seldom changes much from one write to the next: room for what it held and some.
        std::string& text = wholeTextBuffer(std::size_t(signature_.size + signature_.size / 4 + 4096));
        AppendWriter w(text);
        doc_.save(w, kIndent, kFormat, pugi::encoding_utf8);
        ok = text.size() <= kMaxStoreBytes ? AtomicFile::write(path_, std::vector<std::string_view>{text})
                                           : saveCompact();
    }
    Signature sig;
    bool missing = false;
    std::lock_guard<std::mutex> lock(cacheMutex());
    auto& c = cache();
    auto it = c.find(path_);
    bool cachedIsThis = it != c.end() && it->second.doc.get() == this;
    if (ok && readSignature(path_, sig, missing)) {
        signature_ = sig;
        savedSinceRead_ = true;
        if (cachedIsThis) {
            it->second.lastUse = ++useClock;
        } else {
            // A freshly created or replaced file: our document is now what is on disk.
            if (it != c.end())
                c.erase(it);
            if (c.size() < kCacheLimit)
                c[path_] = CacheEntry{shared_from_this(), ++useClock, {}};
        }
        boundMemory();
        return ok;
    }
    if (cachedIsThis)
        c.erase(it);
    return ok;
}

bool StoreDocument::saveCompact() {
    // Without indentation and line breaks: a full file that came without them can still be
    // written back smaller, where its laid-out text never could.
    std::string& text = wholeTextBuffer(std::size_t(signature_.size + 4096));
    AppendWriter w(text);
    doc_.save(w, "", kCompactFormat, pugi::encoding_utf8);
    if (text.size() <= kMaxStoreBytes)
        return AtomicFile::write(path_, std::vector<std::string_view>{text});
    // Printed its way, pugixml makes some files larger than they came (quotes within single-quoted
    // values, a '>' in a text): a change that only removed elements is written as the file without
    // their text, which always fits.
    std::string bytes, cut;
    if (RegularFile::read(path_, kMaxStoreBytes, bytes) == RegularFile::Status::Ok &&
        StoreCut::withoutRemoved(bytes, doc_, kParseOptions, &cut))
        return AtomicFile::write(path_, std::vector<std::string_view>{cut});
    fitsReadLimit(path_, text.size());
    return false;
}

void StoreDocument::boundMemory() {
    auto& c = cache();
    std::size_t allowed = kMemorySlack;
    bool thisCached = false;
    for (const auto& entry : c) {
        if (!entry.second.doc)
            continue;
        thisCached = thisCached || entry.second.doc.get() == this;
        allowed += std::size_t(entry.second.doc->signature_.size) * kMemoryPerFileByte + kMemoryPerDocument;
    }
    if (!thisCached)
        allowed += std::size_t(signature_.size) * kMemoryPerFileByte + kMemoryPerDocument;
    if (allocatedBytes() <= allowed)
        return;
    // Only a written document holds replaced values; its file is what it holds, so reading it
    // again gives the same document without them.
    for (auto i = c.begin(); i != c.end();) {
        if (i->second.doc && i->second.doc->savedSinceRead_)
            i = c.erase(i);
        else
            ++i;
    }
}

void StoreDocument::discard() {
    std::lock_guard<std::mutex> lock(cacheMutex());
    auto& c = cache();
    auto it = c.find(path_);
    if (it != c.end() && it->second.doc.get() == this)
        c.erase(it);
}

} // namespace dravik
