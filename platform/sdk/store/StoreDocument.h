// One parsed store file, shared through a per-path cache that is checked against the file on
// every open, so reads parse a file once and reuse it while it stays unchanged.
#pragma once

#include "core/RegularFile.h"

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>

namespace dravik {

class StoreDocument : public std::enable_shared_from_this<StoreDocument> {
public:
    enum class State { Valid, Missing, Invalid };

    // Root element and version of our profile, macro and export files.
    static constexpr const char* kStoreRoot = "dravikStore";
    static constexpr int kStoreVersion = 1;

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

    pugi::xml_node root() const { return doc_.document_element(); }
    pugi::xml_document& document() { return doc_; }

    // Writes the document atomically. On failure the cached copy is dropped, so the change made
    // in memory is forgotten and the next open reads the untouched file again.
    bool save();

    // Forgets in-memory changes that will not be saved.
    void discard();

private:
    using Signature = RegularFile::Identity;
    static bool readSignature(const std::string& path, Signature& sig, bool& missing);

    std::string path_;
    pugi::xml_document doc_;
    Signature signature_;
};

} // namespace dravik
