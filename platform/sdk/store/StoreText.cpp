#include "StoreText.h"

#include "core/TextCopy.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace dravik {

bool parseStrictInt(const char* text, int& out) {
    if (!text || !*text)
        return false;
    const char* p = text;
    if (*p == '-' || *p == '+')
        ++p;
    if (!*p)
        return false;
    for (const char* q = p; *q; ++q)
        if (*q < '0' || *q > '9')
            return false;
    errno = 0;
    long v = std::strtol(text, nullptr, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    out = static_cast<int>(v);
    return true;
}

bool attributeInt(const pugi::xml_node& node, const char* attribute, int& out) {
    pugi::xml_attribute a = node.attribute(attribute);
    return a && parseStrictInt(a.value(), out);
}

std::string attributeText(const char* text) {
    std::string utf8 = toUtf8(text);
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            continue;
        out.push_back(c);
    }
    return out;
}

namespace {

const char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool needsBase64(const std::string& raw) {
    if (raw.empty())
        return false;
    if (!isValidUtf8(raw))
        return true;
    bool allSpace = true;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        auto u = static_cast<unsigned char>(raw[i]);
        // Carriage returns would be folded into line feeds by any XML reader.
        if ((u < 0x20 && u != '\t' && u != '\n') || u == 0x7F)
            return true;
        // U+FFFE and U+FFFF are not XML characters.
        if (u == 0xEF && i + 2 < raw.size() && static_cast<unsigned char>(raw[i + 1]) == 0xBF &&
            (static_cast<unsigned char>(raw[i + 2]) & 0xFE) == 0xBE)
            return true;
        if (u != ' ' && u != '\t' && u != '\n')
            allSpace = false;
    }
    // Whitespace-only element content is dropped by the parser.
    return allSpace;
}

} // namespace

std::string base64Encode(const std::string& raw) {
    std::string out;
    out.reserve((raw.size() + 2) / 3 * 4);
    std::size_t i = 0;
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(raw[k]); };
    for (; i + 2 < raw.size(); i += 3) {
        unsigned v = (b(i) << 16) | (b(i + 1) << 8) | b(i + 2);
        out += kB64[(v >> 18) & 63];
        out += kB64[(v >> 12) & 63];
        out += kB64[(v >> 6) & 63];
        out += kB64[v & 63];
    }
    if (i + 1 == raw.size()) {
        unsigned v = b(i) << 16;
        out += kB64[(v >> 18) & 63];
        out += kB64[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == raw.size()) {
        unsigned v = (b(i) << 16) | (b(i + 1) << 8);
        out += kB64[(v >> 18) & 63];
        out += kB64[(v >> 12) & 63];
        out += kB64[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

bool base64Decode(const std::string& text, std::string& raw) {
    raw.clear();
    unsigned acc = 0;
    int bits = 0;
    std::size_t pad = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        if (c == '=') {
            ++pad;
            continue;
        }
        if (pad)
            return false;
        const char* pos = std::strchr(kB64, c);
        if (!pos || !c)
            return false;
        acc = (acc << 6) | static_cast<unsigned>(pos - kB64);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            raw.push_back(static_cast<char>((acc >> bits) & 0xFF));
        }
    }
    return pad <= 2;
}

void setValueText(pugi::xml_node node, const std::string& raw) {
    while (pugi::xml_node child = node.first_child())
        node.remove_child(child);
    node.remove_attribute("enc");
    if (raw.empty())
        return;
    if (needsBase64(raw)) {
        node.append_attribute("enc") = "b64";
        node.append_child(pugi::node_pcdata).set_value(base64Encode(raw).c_str());
    } else {
        node.append_child(pugi::node_pcdata).set_value(raw.c_str());
    }
}

std::string valueText(const pugi::xml_node& node) {
    std::string text = node.text().get();
    if (std::strcmp(node.attribute("enc").value(), "b64") == 0) {
        std::string raw;
        if (!base64Decode(text, raw))
            return std::string();
        return raw;
    }
    return text;
}

pugi::xml_node findIndexed(const pugi::xml_node& parent, const char* name, const char* indexAttribute,
                           int index) {
    for (pugi::xml_node n = parent.child(name); n; n = n.next_sibling(name)) {
        int v;
        if (attributeInt(n, indexAttribute, v) && v == index)
            return n;
    }
    return pugi::xml_node();
}

pugi::xml_node insertSorted(pugi::xml_node parent, const char* name, const char* indexAttribute, int index) {
    pugi::xml_node last;
    for (pugi::xml_node n = parent.child(name); n; n = n.next_sibling(name)) {
        int v;
        if (attributeInt(n, indexAttribute, v) && v > index)
            return parent.insert_child_before(name, n);
        last = n;
    }
    if (last)
        return parent.insert_child_after(name, last);
    return parent.append_child(name);
}

void writeEvent(pugi::xml_node e, const keyOrMouseEventInfo& event) {
    e.remove_attributes();
    e.append_attribute("markNum") = attributeText(fieldText(event.markNum).c_str()).c_str();
    e.append_attribute("delay") = attributeText(fieldText(event.delay).c_str()).c_str();
    e.append_attribute("type") = attributeText(fieldText(event.type).c_str()).c_str();
    e.append_attribute("keyCode") = attributeText(fieldText(event.keyCode).c_str()).c_str();
    e.append_attribute("codeName") = attributeText(fieldText(event.codeName).c_str()).c_str();
    e.append_attribute("operateExplain") = attributeText(fieldText(event.operateExplain).c_str()).c_str();
}

void appendEvent(pugi::xml_node macro, const keyOrMouseEventInfo& event) {
    writeEvent(macro.append_child("event"), event);
}

keyOrMouseEventInfo readEvent(const pugi::xml_node& e) {
    keyOrMouseEventInfo ev;
    copyField(ev.markNum, e.attribute("markNum").value());
    copyField(ev.delay, e.attribute("delay").value());
    copyField(ev.type, e.attribute("type").value());
    copyField(ev.keyCode, e.attribute("keyCode").value());
    copyField(ev.codeName, e.attribute("codeName").value());
    copyField(ev.operateExplain, e.attribute("operateExplain").value());
    return ev;
}

} // namespace dravik
