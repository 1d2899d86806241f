// One parsed store file, shared through a per-path cache that is checked against the file on
// every open, so reads parse a file once and reuse it while it stays unchanged.
//
// A save keeps the text of each element under the root (a profile, a macro) and of each of their
// children (a light item, a custom light), and builds anew only the text of what may have changed
// since, so a write that touches one item costs little more than writing the file. Callers say
// what they change: root() for anything, part() for a node and what lies below it, readRoot() for
// reading.
#pragma once

#include "core/RegularFile.h"

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>

namespace dravik {

class StoreDocument : public std::enable_shared_from_this<StoreDocument> {
public:
    enum class State { Valid, Missing, Invalid };
    // What a store means to do with a node it looks up: only a change makes a save build its
    // text anew.
    enum class Access { Read, Change };

    // Root element and version of our profile, macro and export files.
    static constexpr const char* kStoreRoot = "dravikStore";
    static constexpr int kStoreVersion = 1;
    // The largest store file that is read. A save whose text would be larger is refused, so the
    // store never writes a file it will not read back.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    // The document of a store file (root `dravikStore`, version 1), or null when the file is
    // missing, cannot be parsed or is not a store; state says which. Only regular files of a
    // sane size and depth are read; a refusal is remembered while the file is unchanged.
    static std::shared_ptr<StoreDocument> open(const std::string& path, State* state = nullptr);

    // A read-only document of any XML file whose root is rootName (resource files); not cached.
    static std::shared_ptr<StoreDocument> openForeign(const std::string& path, const char* rootName);

    // A fresh, empty store for path that exists only in memory until save().
    static std::shared_ptr<StoreDocument> createEmpty(const std::string& path);

    // The state of path, after clearing away temporary files that interrupted writes left beside it.
    static State check(const std::string& path);

    // Drops every cached document (tests that rewrite files behind the store's back).
    static void clearCache();

    // The root element, for changes anywhere below it: the next save builds all of its text anew.
    pugi::xml_node root();

    // The root element for reading. The root's own attributes may be changed through it (a save
    // always writes them anew), but no element below it: their saved text would be written again.
    pugi::xml_node readRoot() const { return doc_.document_element(); }

    // Declares that the caller may change node and everything below it, or add children to it,
    // and returns node: the next save builds the text of what holds it anew. A node created under
    // an existing one is declared itself (or through its parent); removing a node is a change of
    // its parent. The root or the document itself declares everything.
    pugi::xml_node part(pugi::xml_node node);

    // Writes the document atomically. On failure the cached copy is dropped, so the change made
    // in memory is forgotten and the next open reads the untouched file again. A document whose
    // usual text would pass kMaxFileBytes is written without indentation or line breaks where that
    // fits (so a full file written compactly by someone else can still be made smaller); one that
    // passes it even so is not written at all (the same failure).
    bool save();

    // What pugixml holds at this moment for every document of the process, in bytes. pugixml never
    // reuses the room of a value it replaced, so a document written item by item grows with the
    // number of writes; a save that finds this past a few times what the cached files hold drops
    // the cached documents that were written since they were read, and the next open reads them
    // afresh.
    static std::size_t allocatedBytes();

    // Whether the last save of this thread failed because the file would have grown past
    // kMaxFileBytes. Cleared by forgetTooLarge() and by every save.
    static bool lastSaveTooLarge();
    static void forgetTooLarge();

    // The whole text a save writes, built without the kept texts (tests compare the two).
    std::string fullText() const;

    // Forgets in-memory changes that will not be saved.
    void discard();

private:
    using Signature = RegularFile::Identity;
    static bool readSignature(const std::string& path, Signature& sig, bool& missing);

    // The text of element printed at depth before its first child and after its last (for the
    // root, with what the document holds before it), false when element has a shape whose text
    // cannot be joined from its children's.
    bool frame(pugi::xml_node element, unsigned depth, std::string& head, std::string& tail) const;

    // Drops the written documents from the cache when pugixml holds too much for what is cached.
    // The caller holds the cache lock.
    void boundMemory();
    // Writes the whole document without indentation or line breaks, if that fits the read limit.
    bool saveCompact();

    std::string path_;
    // The file's text, parsed in place: doc_'s names and values point into it.
    std::string text_;
    pugi::xml_document doc_;
    Signature signature_;
    bool savedSinceRead_ = false;
    // Saved text of the root's child elements (parts) and of their own children (items), each as
    // it stands in the file (indented, with its line end), by node. A current text is what the
    // node would print now; a stale one only lends its buffer, so that building it anew does not
    // grow a string from nothing. A part's text is joined from its items' where its shape allows.
    struct ItemText {
        std::string text;
        bool current = false;
    };
    struct PartText {
        std::string text;
        bool current = false;
        std::unordered_map<const void*, ItemText> items;
    };
    void markAllStale();
    void build(pugi::xml_node part, PartText& slot) const;
    std::unordered_map<const void*, PartText> partText_;
};

} // namespace dravik
