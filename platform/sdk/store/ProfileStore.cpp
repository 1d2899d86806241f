#include "ProfileStore.h"

#include "StoreText.h"
#include "core/TextCopy.h"

#include <climits>
#include <cstring>
#include <sys/stat.h>

namespace dravik {

namespace {

constexpr const char* kProfile = "profile";
constexpr std::size_t kMaxValueBytes = sizeof(keyOperateInfo::value) - 1;

// A key code from the caller matches a stored one when both are the same number, or the same text.
// Numbers written the usual way ("4", "-1") are equal only as equal texts: the parse is needed
// just for forms like "04" or "+4", and skipping it keeps a lookup over a full profile cheap.
bool plainNumber(const char* s) {
    bool negative = *s == '-';
    if (negative)
        ++s;
    if (!*s || (*s == '0' && (s[1] || negative)))
        return false;
    for (; *s; ++s)
        if (*s < '0' || *s > '9')
            return false;
    return true;
}

bool sameKey(const char* stored, const char* wanted) {
    if (std::strcmp(stored, wanted) == 0)
        return true;
    if (plainNumber(stored) && plainNumber(wanted))
        return false;
    int a, b;
    return parseStrictInt(stored, a) && parseStrictInt(wanted, b) && a == b;
}

std::string text(const char* s) {
    return s ? std::string(s) : std::string();
}

int validProfileCount(const pugi::xml_node& root) {
    int count = 0, v;
    for (pugi::xml_node n = root.child(kProfile); n; n = n.next_sibling(kProfile))
        if (attributeInt(n, "index", v) && v > 0)
            ++count;
    return count;
}

// Puts a new child after the last sibling of the same name, so each kind of item stays together.
pugi::xml_node appendGrouped(pugi::xml_node parent, const char* name) {
    pugi::xml_node last;
    for (pugi::xml_node n = parent.child(name); n; n = n.next_sibling(name))
        last = n;
    return last ? parent.insert_child_after(name, last) : parent.append_child(name);
}

pugi::xml_node findLight(const pugi::xml_node& profile, int hidType, int ledType) {
    for (pugi::xml_node n = profile.child("light"); n; n = n.next_sibling("light"))
        if (n.attribute("hidType").as_int(INT_MIN) == hidType &&
            n.attribute("ledType").as_int(INT_MIN) == ledType)
            return n;
    return pugi::xml_node();
}

// The stored attributes of a light item after hidType and ledType, in the order they are written.
struct IntAttribute {
    const char* name;
    int colorInfoData::*field;
};
constexpr IntAttribute kLightValues[] = {
    {"brightness", &colorInfoData::brightness},
    {"speed", &colorInfoData::speed},
    {"topR", &colorInfoData::topR},
    {"topG", &colorInfoData::topG},
    {"topB", &colorInfoData::topB},
    {"bottomR", &colorInfoData::bottomR},
    {"bottomG", &colorInfoData::bottomG},
    {"bottomB", &colorInfoData::bottomB},
    {"direction", &colorInfoData::direction},
    {"fullColor", &colorInfoData::fullColor},
    {"extra", &colorInfoData::extra},
    {"reserved", &colorInfoData::reserved},
};

struct CustomIntAttribute {
    const char* name;
    int customLightDataInfo::*field;
};
constexpr CustomIntAttribute kCustomValues[] = {
    {"indexX", &customLightDataInfo::row}, {"indexY", &customLightDataInfo::column},
    {"colorR", &customLightDataInfo::R},   {"colorG", &customLightDataInfo::G},
    {"colorB", &customLightDataInfo::B},   {"transparentNum", &customLightDataInfo::transparentNum},
};

void writeLight(pugi::xml_node n, int hidType, int ledType, const colorInfoData& d) {
    n.remove_attributes();
    n.append_attribute("hidType") = hidType;
    n.append_attribute("ledType") = ledType;
    for (const IntAttribute& a : kLightValues)
        n.append_attribute(a.name) = d.*a.field;
}

colorInfoData readLight(const pugi::xml_node& n) {
    colorInfoData d;
    d.hidType = n.attribute("hidType").as_int();
    d.ledType = n.attribute("ledType").as_int();
    for (const IntAttribute& a : kLightValues)
        d.*a.field = n.attribute(a.name).as_int();
    return d;
}

void writeCustomItem(pugi::xml_node n, const customLightDataInfo& d) {
    n.append_attribute("keyCode") = attributeText(fieldText(d.keyCode).c_str()).c_str();
    n.append_attribute("codeName") = attributeText(fieldText(d.keyName).c_str()).c_str();
    for (const CustomIntAttribute& a : kCustomValues)
        n.append_attribute(a.name) = d.*a.field;
}

customLightDataInfo readCustomItem(const pugi::xml_node& n) {
    customLightDataInfo d;
    copyField(d.keyCode, n.attribute("keyCode").value());
    copyField(d.keyName, n.attribute("codeName").value());
    for (const CustomIntAttribute& a : kCustomValues)
        d.*a.field = n.attribute(a.name).as_int();
    return d;
}

void setAttribute(pugi::xml_node n, const char* name, const std::string& value) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a)
        a = n.append_attribute(name);
    a.set_value(value.c_str());
}

void setAttribute(pugi::xml_node n, const char* name, int value) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a)
        a = n.append_attribute(name);
    a.set_value(value);
}

pugi::xml_node singleChild(pugi::xml_node parent, const char* name) {
    pugi::xml_node n = parent.child(name);
    return n ? n : parent.append_child(name);
}

// Empties a node that is written anew: no children, no attributes.
void clearNode(pugi::xml_node n) {
    while (pugi::xml_node c = n.first_child())
        n.remove_child(c);
    n.remove_attributes();
}

void readCustomItems(const pugi::xml_node& customLed, std::list<customLightDataInfo>* items) {
    for (pugi::xml_node k = customLed.child("item"); k; k = k.next_sibling("item"))
        items->push_back(readCustomItem(k));
}

// The ledType of the first child named name for hidType, if any child carries one.
bool firstLedType(const pugi::xml_node& profile, const char* name, int hidType, int& ledType) {
    for (pugi::xml_node n = profile.child(name); n; n = n.next_sibling(name)) {
        int h;
        if (attributeInt(n, "hidType", h) && h == hidType && attributeInt(n, "ledType", ledType))
            return true;
    }
    return false;
}

bool sameFile(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

} // namespace

ProfileStore::ProfileStore(std::string path) : path_(std::move(path)) {}

pugi::xml_node ProfileStore::profile(const char* index, Access access) {
    int i;
    if (!parseStrictInt(index, i) || i <= 0)
        return pugi::xml_node();
    if (!doc_)
        doc_ = StoreDocument::open(path_);
    if (!doc_)
        return pugi::xml_node();
    pugi::xml_node p = findIndexed(doc_->readRoot(), kProfile, "index", i);
    return access == Access::Change ? doc_->part(p) : p;
}

pugi::xml_node ProfileStore::customLight(const char* index, const char* customIndex, Access access) {
    int ci;
    if (!parseStrictInt(customIndex, ci))
        return pugi::xml_node();
    // A change of one custom light leaves the rest of its profile as it was.
    pugi::xml_node p = profile(index, Access::Read);
    if (!p)
        return pugi::xml_node();
    pugi::xml_node c = findIndexed(p, "customLed", "index", ci);
    return access == Access::Change ? doc_->part(c) : c;
}

int ProfileStore::commit() {
    return doc_ && doc_->save() ? 0 : -1;
}

// ---- profile nodes --------------------------------------------------------------------------

int ProfileStore::createNode(const char* index, const char* name, int flag) {
    int i;
    if (!parseStrictInt(index, i) || i <= 0)
        return -1;
    doc_ = StoreDocument::open(path_);
    if (!doc_)
        return -1;
    pugi::xml_node root = doc_->root();
    if (findIndexed(root, kProfile, "index", i) || validProfileCount(root) >= kMaxProfiles)
        return -1;
    pugi::xml_node p = insertSorted(root, kProfile, "index", i);
    p.append_attribute("index") = i;
    p.append_attribute("name") = attributeText(name).c_str();
    p.append_attribute("flag") = flag;
    return commit();
}

int ProfileStore::setCurrentIndex(int index) {
    if (!profile(std::to_string(index).c_str(), Access::Read))
        return -1;
    setAttribute(doc_->readRoot(), "currentProfile", index);
    return commit();
}

int ProfileStore::currentIndex() {
    doc_ = StoreDocument::open(path_);
    if (!doc_)
        return -1;
    pugi::xml_node root = doc_->readRoot();
    int stored;
    if (attributeInt(root, "currentProfile", stored) && stored > 0 &&
        findIndexed(root, kProfile, "index", stored))
        return stored;
    for (pugi::xml_node n = root.child(kProfile); n; n = n.next_sibling(kProfile)) {
        int v;
        if (attributeInt(n, "index", v) && v > 0)
            return v;
    }
    return -1;
}

int ProfileStore::listNodes(std::list<std::pair<std::string, std::string>>* nodes) {
    doc_ = StoreDocument::open(path_);
    if (!doc_ || !nodes)
        return -1;
    for (pugi::xml_node n = doc_->readRoot().child(kProfile); n; n = n.next_sibling(kProfile)) {
        int v;
        if (attributeInt(n, "index", v) && v > 0)
            nodes->emplace_back(std::to_string(v), n.attribute("name").value());
    }
    return 0;
}

bool ProfileStore::hasNode(const char* index) {
    return bool(profile(index, Access::Read));
}

int ProfileStore::deleteNode(const char* index) {
    pugi::xml_node p = profile(index, Access::Read);
    if (!p)
        return -1;
    int i = p.attribute("index").as_int();
    // Duplicates from a hand-edited file go too: the caller asked for that profile to be gone.
    while (p) {
        doc_->root().remove_child(p);
        p = findIndexed(doc_->root(), kProfile, "index", i);
    }
    return commit();
}

bool ProfileStore::nodeInfo(const char* index, profileNodeInfo* info) {
    if (!info)
        return false;
    std::memset(info, 0, sizeof *info);
    pugi::xml_node p = profile(index, Access::Read);
    if (!p)
        return false;
    copyField(info->index, std::to_string(p.attribute("index").as_int()));
    copyField(info->name, p.attribute("name").value());
    return true;
}

int ProfileStore::renameNode(const char* index, const char* name) {
    pugi::xml_node p = profile(index, Access::Change);
    if (!p)
        return -1;
    setAttribute(p, "name", attributeText(name));
    return commit();
}

bool ProfileStore::exportTo(const std::string& target, const char* index) {
    pugi::xml_node p = profile(index, Access::Read);
    if (!p)
        return false;
    // Never replace the store we read from with a one-profile file.
    if (sameFile(path_, target))
        return false;
    StoreDocument::State state;
    StoreDocument::open(target, &state);
    if (state == StoreDocument::State::Invalid)
        return false;
    auto out = StoreDocument::createEmpty(target);
    pugi::xml_node copy = out->root().append_copy(p);
    out->root().append_attribute("currentProfile") = copy.attribute("index").as_int();
    return out->save();
}

bool ProfileStore::importFrom(const std::string& source, const char* sourceIndex) {
    int srcIndex;
    if (!parseStrictInt(sourceIndex, srcIndex))
        return false;
    auto src = StoreDocument::open(source);
    if (!src)
        return false;
    // The last node of that index, as the caller picks the file's last node.
    pugi::xml_node found;
    for (pugi::xml_node n = src->readRoot().child(kProfile); n; n = n.next_sibling(kProfile)) {
        int v;
        if (attributeInt(n, "index", v) && v == srcIndex)
            found = n;
    }
    if (!found)
        return false;
    // Detached copy first: source and target may be the same document.
    pugi::xml_document held;
    pugi::xml_node copy = held.append_copy(found);

    doc_ = StoreDocument::open(path_);
    if (!doc_)
        return false;
    pugi::xml_node root = doc_->root();
    if (validProfileCount(root) >= kMaxProfiles)
        return false;
    int maxIndex = 0;
    pugi::xml_node last;
    for (pugi::xml_node n = root.child(kProfile); n; n = n.next_sibling(kProfile)) {
        int v;
        if (attributeInt(n, "index", v) && v > 0) {
            if (v > maxIndex)
                maxIndex = v;
            last = n;
        }
    }
    if (maxIndex == INT_MAX)
        return false;
    pugi::xml_node added = last ? root.insert_copy_after(copy, last) : root.append_copy(copy);
    setAttribute(added, "index", maxIndex + 1);
    return commit() == 0;
}

// ---- key items ------------------------------------------------------------------------------

int ProfileStore::selectKey(const char* index, const char* keyCode, keyOperateInfo* info) {
    pugi::xml_node p = profile(index, Access::Read);
    if (!p || !keyCode || !info)
        return -1;
    for (pugi::xml_node k = p.child("key"); k; k = k.next_sibling("key")) {
        if (!sameKey(k.attribute("keyCode").value(), keyCode))
            continue;
        copyField(info->keyCode, k.attribute("keyCode").value());
        copyField(info->keyName, k.attribute("keyName").value());
        copyField(info->type, k.attribute("type").value());
        copyField(info->p1, k.attribute("p1").value());
        copyField(info->p2, k.attribute("p2").value());
        copyField(info->value, valueText(k));
        return 0;
    }
    return -1;
}

int ProfileStore::deleteKey(const char* index, const char* keyCode) {
    pugi::xml_node p = profile(index, Access::Change);
    if (!p || !keyCode)
        return -1;
    bool removed = false;
    for (pugi::xml_node k = p.child("key"); k;) {
        pugi::xml_node next = k.next_sibling("key");
        if (sameKey(k.attribute("keyCode").value(), keyCode)) {
            p.remove_child(k);
            removed = true;
        }
        k = next;
    }
    return removed ? commit() : 0;
}

int ProfileStore::addKey(const char* index, const char* keyCode, const char* keyName, const char* type,
                         const char* p1, const char* p2, const char* value) {
    std::string raw = text(value);
    // A value the record cannot carry back whole would come back changed: refuse it.
    if (!keyCode || !*keyCode || raw.size() > kMaxValueBytes)
        return -1;
    pugi::xml_node p = profile(index, Access::Change);
    if (!p)
        return -1;
    pugi::xml_node k;
    for (pugi::xml_node n = p.child("key"); n;) {
        pugi::xml_node next = n.next_sibling("key");
        if (sameKey(n.attribute("keyCode").value(), keyCode)) {
            if (k)
                p.remove_child(n);
            else
                k = n;
        }
        n = next;
    }
    if (!k)
        k = appendGrouped(p, "key");
    k.remove_attributes();
    k.append_attribute("keyCode") = attributeText(keyCode).c_str();
    k.append_attribute("keyName") = attributeText(keyName).c_str();
    k.append_attribute("type") = attributeText(type).c_str();
    k.append_attribute("p1") = attributeText(p1).c_str();
    k.append_attribute("p2") = attributeText(p2).c_str();
    setValueText(k, raw);
    return commit();
}

int ProfileStore::countItems(const char* index, const char* type, const char* value) {
    pugi::xml_node p = profile(index, Access::Read);
    if (!p)
        return 0;
    std::string t = text(type), v = text(value);
    int count = 0;
    for (pugi::xml_node k = p.child("key"); k; k = k.next_sibling("key"))
        if (t == k.attribute("type").value() && v == valueText(k))
            ++count;
    return count;
}

int ProfileStore::listKeys(const char* index, std::list<std::string>* keyCodes) {
    pugi::xml_node p = profile(index, Access::Read);
    if (!p || !keyCodes)
        return -1;
    for (pugi::xml_node k = p.child("key"); k; k = k.next_sibling("key"))
        keyCodes->emplace_back(k.attribute("keyCode").value());
    return 0;
}

// ---- macro copies ---------------------------------------------------------------------------

int ProfileStore::addMacroCopy(const char* index, const std::list<keyOrMouseEventInfo>& events,
                               const char* macroIndex, const char* name) {
    int mi;
    if (!parseStrictInt(macroIndex, mi))
        return -1;
    pugi::xml_node p = profile(index, Access::Change);
    if (!p)
        return -1;
    pugi::xml_node m = findIndexed(p, "macro", "index", mi);
    if (m) {
        clearNode(m);
    } else {
        m = insertSorted(p, "macro", "index", mi);
    }
    m.append_attribute("index") = mi;
    m.append_attribute("name") = attributeText(name).c_str();
    for (const auto& e : events)
        appendEvent(m, e);
    return commit();
}

int ProfileStore::deleteMacroCopy(const char* index, const char* macroIndex, const char* /*name*/) {
    int mi;
    if (!parseStrictInt(macroIndex, mi))
        return -1;
    pugi::xml_node p = profile(index, Access::Change);
    if (!p)
        return -1;
    bool removed = false;
    while (pugi::xml_node m = findIndexed(p, "macro", "index", mi)) {
        p.remove_child(m);
        removed = true;
    }
    return removed ? commit() : 0;
}

int ProfileStore::macroCopyEvents(const char* index, const char* macroIndex, const char* name,
                                  std::list<keyOrMouseEventInfo>* events) {
    pugi::xml_node p = profile(index, Access::Read);
    if (!p || !events)
        return -1;
    pugi::xml_node m;
    int mi;
    if (parseStrictInt(macroIndex, mi)) {
        m = findIndexed(p, "macro", "index", mi);
    } else if (name && *name) {
        m = p.find_child_by_attribute("macro", "name", attributeText(name).c_str());
    }
    if (!m)
        return -1;
    for (pugi::xml_node e = m.child("event"); e; e = e.next_sibling("event"))
        events->push_back(readEvent(e));
    return 0;
}

// ---- light items ----------------------------------------------------------------------------

int ProfileStore::lightInUse(const char* index, int hidType) {
    pugi::xml_node p = profile(index, Access::Read);
    if (!p)
        return -1;
    // Without a stored mode in use, the first light item of that part stands for it.
    int ledType;
    if (firstLedType(p, "lightUsing", hidType, ledType) || firstLedType(p, "light", hidType, ledType))
        return ledType;
    return -1;
}

int ProfileStore::setLightInUse(const char* index, int hidType, int ledType) {
    // -1 is the answer for "no mode in use"; storing it would only hide the first item's mode.
    if (ledType < 0)
        return -1;
    pugi::xml_node p = profile(index, Access::Read);
    if (!p)
        return -1;
    pugi::xml_node u = p.find_child_by_attribute("lightUsing", "hidType", std::to_string(hidType).c_str());
    if (!u) {
        u = appendGrouped(p, "lightUsing");
        u.append_attribute("hidType") = hidType;
    }
    setAttribute(doc_->part(u), "ledType", ledType);
    return commit();
}

bool ProfileStore::selectLight(const char* index, int hidType, int ledType, colorInfoData* data) {
    pugi::xml_node p = profile(index, Access::Read);
    if (!p || !data)
        return false;
    pugi::xml_node n = findLight(p, hidType, ledType);
    if (!n)
        return false;
    *data = readLight(n);
    return true;
}

bool ProfileStore::hasLight(const char* index, int hidType, int ledType) {
    pugi::xml_node p = profile(index, Access::Read);
    return p && findLight(p, hidType, ledType);
}

int ProfileStore::putLight(const char* index, int hidType, int ledType, const colorInfoData& data) {
    // A page that found no mode in use (-1) must never leave an item for that non-mode behind.
    if (ledType < 0)
        return -1;
    pugi::xml_node p = profile(index, Access::Read);
    if (!p)
        return -1;
    pugi::xml_node n = findLight(p, hidType, ledType);
    if (!n)
        n = appendGrouped(p, "light");
    writeLight(doc_->part(n), hidType, ledType, data);
    return commit();
}

int ProfileStore::setLightSync(const char* index, int status) {
    pugi::xml_node p = profile(index, Access::Read);
    if (!p)
        return -1;
    setAttribute(doc_->part(singleChild(p, "lightSync")), "status", status);
    return commit();
}

// ---- custom lights --------------------------------------------------------------------------

int ProfileStore::putCustomLight(const char* index, const char* customIndex, const char* name,
                                 const char* isUsing, int usingFlagIndex) {
    int ci;
    if (!parseStrictInt(customIndex, ci))
        return -1;
    pugi::xml_node p = profile(index, Access::Change);
    if (!p)
        return -1;
    pugi::xml_node c = findIndexed(p, "customLed", "index", ci);
    if (c) {
        clearNode(c);
    } else {
        c = appendGrouped(p, "customLed");
    }
    c.append_attribute("index") = ci;
    c.append_attribute("name") = attributeText(name).c_str();
    c.append_attribute("isUsing") = attributeText(isUsing).c_str();
    c.append_attribute("usingFlagIndex") = usingFlagIndex;
    return commit();
}

int ProfileStore::addCustomLightKey(const char* index, const char* customIndex,
                                    const customLightDataInfo& data) {
    pugi::xml_node c = customLight(index, customIndex, Access::Change);
    if (!c)
        return -1;
    writeCustomItem(c.append_child("item"), data);
    return commit();
}

bool ProfileStore::clearCustomLight(const char* index, const char* customIndex) {
    pugi::xml_node c = customLight(index, customIndex, Access::Change);
    if (!c)
        return false;
    if (!c.child("item"))
        return true;
    while (pugi::xml_node k = c.child("item"))
        c.remove_child(k);
    return commit() == 0;
}

int ProfileStore::replaceCustomLightKeys(const char* index, const char* customIndex,
                                         const std::list<customLightDataInfo>& items) {
    pugi::xml_node c = customLight(index, customIndex, Access::Change);
    if (!c)
        return -1;
    while (pugi::xml_node k = c.child("item"))
        c.remove_child(k);
    for (const customLightDataInfo& item : items)
        writeCustomItem(c.append_child("item"), item);
    return commit();
}

int ProfileStore::listCustomLights(const char* index, std::list<customLightNode>* nodes) {
    pugi::xml_node p = profile(index, Access::Read);
    if (!p || !nodes)
        return -1;
    for (pugi::xml_node c = p.child("customLed"); c; c = c.next_sibling("customLed")) {
        customLightNode node;
        copyField(node.index, c.attribute("index").value());
        copyField(node.name, c.attribute("name").value());
        copyField(node.isUsing, c.attribute("isUsing").value());
        node.usingFlagIndex = c.attribute("usingFlagIndex").as_int(-1);
        nodes->push_back(node);
    }
    return 0;
}

int ProfileStore::setCustomLightUsing(const char* index, const char* customIndex, const char* isUsing,
                                      int usingFlagIndex) {
    pugi::xml_node c = customLight(index, customIndex, Access::Change);
    if (!c)
        return -1;
    setAttribute(c, "isUsing", attributeText(isUsing));
    setAttribute(c, "usingFlagIndex", usingFlagIndex);
    return commit();
}

int ProfileStore::renameCustomLight(const char* index, const char* customIndex, const char* name) {
    pugi::xml_node c = customLight(index, customIndex, Access::Change);
    if (!c)
        return -1;
    setAttribute(c, "name", attributeText(name));
    return commit();
}

int ProfileStore::customLightKeys(const char* index, const char* customIndex,
                                  std::list<customLightDataInfo>* items) {
    pugi::xml_node c = customLight(index, customIndex, Access::Read);
    if (!c || !items)
        return -1;
    readCustomItems(c, items);
    return 0;
}

int ProfileStore::resourceCustomLightKeys(const std::string& file, const char* customIndex,
                                          std::list<customLightDataInfo>* items) {
    int ci;
    if (!items || !parseStrictInt(customIndex, ci))
        return -1;
    auto doc = StoreDocument::openForeign(file, "customLight");
    if (!doc)
        return -1;
    pugi::xml_node c = findIndexed(doc->readRoot(), "customLed", "index", ci);
    if (!c)
        return -1;
    readCustomItems(c, items);
    return 0;
}

// ---- lock switches and sleep times ----------------------------------------------------------

int ProfileStore::functions(const char* index, profileFunctionInfo* info) {
    pugi::xml_node p = profile(index, Access::Read);
    pugi::xml_node f = p ? p.child("functions") : pugi::xml_node();
    if (!f || !info)
        return -1;
    // Only what is stored is filled; the caller's presets stand for the rest.
    if (pugi::xml_attribute a = f.attribute("altTab"))
        copyField(info->altTab, a.value());
    if (pugi::xml_attribute a = f.attribute("altF4"))
        copyField(info->altF4, a.value());
    if (pugi::xml_attribute a = f.attribute("shiftTab"))
        copyField(info->shiftTab, a.value());
    if (pugi::xml_attribute a = f.attribute("winKey"))
        copyField(info->winKey, a.value());
    return 0;
}

int ProfileStore::setFunctions(const char* index, const char* altTab, const char* altF4, const char* shiftTab,
                               const char* winKey) {
    pugi::xml_node p = profile(index, Access::Read);
    if (!p)
        return -1;
    pugi::xml_node f = doc_->part(singleChild(p, "functions"));
    setAttribute(f, "altTab", attributeText(altTab));
    setAttribute(f, "altF4", attributeText(altF4));
    setAttribute(f, "shiftTab", attributeText(shiftTab));
    setAttribute(f, "winKey", attributeText(winKey));
    return commit();
}

int ProfileStore::sleepTimes(const char* index, intoSleepTimeInfo* info) {
    pugi::xml_node p = profile(index, Access::Read);
    pugi::xml_node s = p ? p.child("sleep") : pugi::xml_node();
    if (!s || !info)
        return -1;
    int v;
    if (attributeInt(s, "lightSeconds", v))
        info->lightSeconds = v;
    if (attributeInt(s, "keyboardMinutes", v))
        info->keyboardMinutes = v;
    return 0;
}

int ProfileStore::setSleepTimes(const char* index, int lightSeconds, int keyboardMinutes) {
    pugi::xml_node p = profile(index, Access::Read);
    if (!p)
        return -1;
    pugi::xml_node s = doc_->part(singleChild(p, "sleep"));
    setAttribute(s, "lightSeconds", lightSeconds);
    setAttribute(s, "keyboardMinutes", keyboardMinutes);
    return commit();
}

} // namespace dravik
