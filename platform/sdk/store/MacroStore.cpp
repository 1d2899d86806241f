#include "MacroStore.h"

#include "StoreText.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <unordered_set>

namespace dravik {

namespace {

constexpr const char* kMacro = "macro";

bool sameMark(const char* stored, const char* wanted) {
    int a, b;
    if (parseStrictInt(stored, a) && parseStrictInt(wanted, b))
        return a == b;
    return std::strcmp(stored, wanted) == 0;
}

const char* explainOf(int flag) {
    return flag == 0 ? "down" : "up";
}

} // namespace

MacroStore::MacroStore(std::string path) : path_(std::move(path)) {}

int MacroStore::commit() {
    return doc_ && doc_->save() ? 0 : -1;
}

pugi::xml_node MacroStore::macro(const char* macroIndex, Access access) {
    int mi;
    if (!parseStrictInt(macroIndex, mi) || mi <= 0)
        return pugi::xml_node();
    if (!doc_)
        doc_ = StoreDocument::open(path_);
    if (!doc_)
        return pugi::xml_node();
    pugi::xml_node m = findIndexed(doc_->readRoot(), kMacro, "index", mi);
    return access == Access::Change ? doc_->part(m) : m;
}

pugi::xml_node MacroStore::event(const char* macroIndex, const char* mark, int flag, Access access) {
    pugi::xml_node m = macro(macroIndex, access);
    if (!m || !mark)
        return pugi::xml_node();
    for (pugi::xml_node e = m.child("event"); e; e = e.next_sibling("event"))
        if (sameMark(e.attribute("markNum").value(), mark) &&
            std::strcmp(e.attribute("operateExplain").value(), explainOf(flag)) == 0)
            return e;
    return pugi::xml_node();
}

int MacroStore::list(std::vector<macroNodeInfo>* nodes) {
    doc_ = StoreDocument::open(path_);
    if (!doc_ || !nodes)
        return -1;
    // A full file holds some 400,000 macros: the nodes are gathered first, so the names are copied
    // once, straight into a list of the right size.
    std::vector<std::pair<int, pugi::xml_node>> found;
    bool ascending = true;
    for (pugi::xml_node m = doc_->readRoot().child(kMacro); m; m = m.next_sibling(kMacro)) {
        int v;
        if (attributeInt(m, "index", v) && v > 0) {
            ascending = ascending && (found.empty() || found.back().first <= v);
            found.emplace_back(v, m);
        }
    }
    // Files we write are already in order; an import file from elsewhere may not be.
    if (!ascending)
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    nodes->reserve(nodes->size() + found.size());
    for (const auto& f : found)
        nodes->emplace_back(std::to_string(f.first), f.second.attribute("name").value());
    return 0;
}

int MacroStore::name(const char* macroIndex, std::string* name) {
    const pugi::xml_node m = macro(macroIndex, Access::Read);
    if (!m || !name)
        return -1;
    *name = m.attribute("name").value();
    return 0;
}

int MacroStore::create(const char* macroIndex, const char* name) {
    int mi;
    if (!parseStrictInt(macroIndex, mi) || mi <= 0)
        return -1;
    doc_ = StoreDocument::open(path_);
    if (!doc_ || findIndexed(doc_->readRoot(), kMacro, "index", mi))
        return -1;
    pugi::xml_node m = insertSorted(doc_->root(), kMacro, "index", mi);
    m.append_attribute("index") = mi;
    m.append_attribute("name") = attributeText(name).c_str();
    return commit();
}

int MacroStore::remove(const char* macroIndex) {
    pugi::xml_node m = macro(macroIndex, Access::Read);
    if (!m)
        return -1;
    doc_->root().remove_child(m);
    return commit();
}

bool MacroStore::rename(const char* macroIndex, const char* name) {
    pugi::xml_node m = macro(macroIndex, Access::Change);
    if (!m)
        return false;
    std::string n = attributeText(name);
    if (n == m.attribute("name").value())
        return true;
    // A macro written by hand may lack the attribute; setting a missing one would do nothing.
    pugi::xml_attribute a = m.attribute("name");
    if (!a)
        a = m.append_attribute("name");
    a.set_value(n.c_str());
    return commit() == 0;
}

bool MacroStore::events(const char* macroIndex, std::list<keyOrMouseEventInfo>* events) {
    pugi::xml_node m = macro(macroIndex, Access::Read);
    if (!m || !events)
        return false;
    for (pugi::xml_node e = m.child("event"); e; e = e.next_sibling("event"))
        events->push_back(readEvent(e));
    return true;
}

int MacroStore::appendEvents(const std::list<keyOrMouseEventInfo>& events, const char* macroIndex) {
    pugi::xml_node m = macro(macroIndex, Access::Change);
    if (!m)
        return -1;
    if (events.empty())
        return 0;
    for (const auto& e : events)
        appendEvent(m, e);
    return commit();
}

int MacroStore::deleteEvents(const char* macroIndex, const char* mark) {
    pugi::xml_node m = macro(macroIndex, Access::Change);
    if (!m || !mark)
        return -1;
    bool removed = false;
    for (pugi::xml_node e = m.child("event"); e;) {
        pugi::xml_node next = e.next_sibling("event");
        if (sameMark(e.attribute("markNum").value(), mark)) {
            m.remove_child(e);
            removed = true;
        }
        e = next;
    }
    return removed ? commit() : 0;
}

int MacroStore::updateEvent(const char* macroIndex, const char* mark, int flag,
                            const keyOrMouseEventInfo& ev) {
    pugi::xml_node e = event(macroIndex, mark, flag, Access::Change);
    if (!e)
        return -1;
    writeEvent(e, ev);
    return commit();
}

int MacroStore::moveEvent(const char* macroIndex, const char* mark, int up, int flag) {
    pugi::xml_node e = event(macroIndex, mark, flag, Access::Change);
    if (!e)
        return -1;
    pugi::xml_node m = e.parent();
    pugi::xml_node neighbour = up ? e.previous_sibling("event") : e.next_sibling("event");
    // At either end, or onto the event's own press/release partner, nothing moves.
    if (!neighbour || sameMark(neighbour.attribute("markNum").value(), mark))
        return 0;
    if (up)
        m.insert_move_before(e, neighbour);
    else
        m.insert_move_after(e, neighbour);
    return commit();
}

int MacroStore::replace(const char* macroIndex, const char* name,
                        const std::list<keyOrMouseEventInfo>& events) {
    int mi;
    if (!parseStrictInt(macroIndex, mi) || mi <= 0)
        return -1;
    doc_ = StoreDocument::open(path_);
    if (!doc_)
        return -1;
    pugi::xml_node m = doc_->part(findIndexed(doc_->readRoot(), kMacro, "index", mi));
    std::string keptName = name ? attributeText(name) : "Macro" + std::to_string(mi);
    if (m) {
        if (!name && m.attribute("name"))
            keptName = m.attribute("name").value();
        while (pugi::xml_node child = m.first_child())
            m.remove_child(child);
        m.remove_attributes();
    } else {
        m = insertSorted(doc_->root(), kMacro, "index", mi);
    }
    m.append_attribute("index") = mi;
    m.append_attribute("name") = keptName.c_str();
    for (const auto& e : events)
        appendEvent(m, e);
    return commit();
}

int MacroStore::createFile(const std::string& path, const char* macroIndex, const char* name,
                           const std::list<keyOrMouseEventInfo>& events) {
    int mi;
    if (!parseStrictInt(macroIndex, mi) || mi <= 0)
        return -1;
    // Built whole in memory and saved once: an empty file written first and filled afterwards
    // would stay empty, or empty the file it replaced, when the second write fails.
    auto doc = StoreDocument::createEmpty(path);
    pugi::xml_node m = doc->root().append_child(kMacro);
    m.append_attribute("index") = mi;
    m.append_attribute("name") = (name ? attributeText(name) : "Macro" + std::to_string(mi)).c_str();
    for (const auto& e : events)
        appendEvent(m, e);
    return doc->save() ? 0 : -1;
}

int MacroStore::giveRepeatedIndicesTheirOwn(std::vector<macroIndexChange>* changes) {
    doc_ = StoreDocument::open(path_);
    if (!doc_)
        return -1;
    // The files we write ascend, each index once: one pass that looks, and nothing is kept or written.
    bool ascending = true;
    int previous = 0;
    for (pugi::xml_node m = doc_->readRoot().child(kMacro); m && ascending; m = m.next_sibling(kMacro)) {
        int v;
        if (attributeInt(m, "index", v) && v > 0) {
            ascending = v > previous;
            previous = v;
        }
    }
    if (ascending)
        return 0;
    std::vector<std::pair<int, pugi::xml_node>> macros;
    for (pugi::xml_node m = doc_->readRoot().child(kMacro); m; m = m.next_sibling(kMacro)) {
        int v;
        if (attributeInt(m, "index", v) && v > 0)
            macros.emplace_back(v, m);
    }
    std::unordered_set<int> used;
    used.reserve(macros.size());
    std::vector<pugi::xml_node> repeated;
    int highest = 0;
    for (const auto& [index, node] : macros) {
        highest = std::max(highest, index);
        if (!used.insert(index).second)
            repeated.push_back(node);
    }
    if (repeated.empty())
        return 0;
    // Past the highest: a free index below it may be one that a key of a layer file still names
    // for a macro deleted since. A file that reaches the largest index takes the lowest free ones.
    int next = highest;
    int gap = 0;
    const auto freeIndex = [&]() -> int {
        if (next < INT_MAX)
            return ++next;
        while (++gap < INT_MAX && used.count(gap) != 0) {
        }
        return gap < INT_MAX ? gap : -1;
    };
    pugi::xml_node root = doc_->root();
    pugi::xml_node lastMacro = root.last_child();
    while (lastMacro && std::strcmp(lastMacro.name(), kMacro) != 0)
        lastMacro = lastMacro.previous_sibling();
    std::vector<macroIndexChange> made;
    for (pugi::xml_node m : repeated) {
        const int index = freeIndex();
        if (index < 0) {
            doc_->discard();
            return -1;
        }
        used.insert(index);
        made.push_back({m.attribute("index").value(), std::to_string(index), m.attribute("name").value()});
        m.attribute("index").set_value(index);
        // The file keeps ascending: past the highest the macro goes last, after the ones renumbered
        // before it; a lower free index goes before the first macro above it.
        pugi::xml_node above;
        if (index < highest)
            for (pugi::xml_node n = root.child(kMacro); n && !above; n = n.next_sibling(kMacro)) {
                int v;
                if (n != m && attributeInt(n, "index", v) && v > index)
                    above = n;
            }
        if (above) {
            root.insert_move_before(m, above);
        } else {
            if (m != lastMacro)
                root.insert_move_after(m, lastMacro);
            lastMacro = m;
        }
    }
    if (commit() != 0)
        return -1;
    if (changes)
        changes->insert(changes->end(), made.begin(), made.end());
    return 0;
}

int MacroStore::last(std::string* index, std::list<keyOrMouseEventInfo>* events) {
    doc_ = StoreDocument::open(path_);
    if (!doc_)
        return -1;
    // The list's last entry: the highest index, and of macros that share it the last in the file.
    pugi::xml_node found;
    int highest = 0;
    for (pugi::xml_node m = doc_->readRoot().child(kMacro); m; m = m.next_sibling(kMacro)) {
        int v;
        if (attributeInt(m, "index", v) && v > 0 && v >= highest) {
            highest = v;
            found = m;
        }
    }
    if (!found)
        return 1;
    if (index)
        *index = std::to_string(highest);
    if (events)
        for (pugi::xml_node e = found.child("event"); e; e = e.next_sibling("event"))
            events->push_back(readEvent(e));
    return 0;
}

} // namespace dravik
