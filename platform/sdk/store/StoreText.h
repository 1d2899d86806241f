// Text rules shared by the profile and macro stores: how indices are read, how texts become
// attributes and values that stay valid XML, and how macro events map to elements.
#pragma once

#include "dravik_sdk.h"

#include <pugixml.hpp>
#include <string>

namespace dravik {

// A whole decimal number (optional sign, digits only, fits an int). "12x", "", " 3" are not.
bool parseStrictInt(const char* text, int& out);
// The number in an element's index-like attribute, false when it is missing or not a number.
bool attributeInt(const pugi::xml_node& node, const char* attribute, int& out);

// Incoming 8-bit text made fit for an attribute: Latin-1 converted to UTF-8, and control
// characters XML 1.0 cannot hold dropped (tab, line feed and carriage return are kept; the
// writer escapes them so they survive). Null reads as empty.
std::string attributeText(const char* text);

// A free text value kept as element content: bytes that XML cannot carry as they are (control
// characters, carriage returns, invalid UTF-8, whitespace-only text) go in base64.
void setValueText(pugi::xml_node node, const std::string& raw);
std::string valueText(const pugi::xml_node& node);

std::string base64Encode(const std::string& raw);
bool base64Decode(const std::string& text, std::string& raw);

// The first child element `name` whose `indexAttribute` equals index.
pugi::xml_node findIndexed(const pugi::xml_node& parent, const char* name, const char* indexAttribute,
                           int index);
// A new child element `name` placed so that those children stay in ascending index order.
pugi::xml_node insertSorted(pugi::xml_node parent, const char* name, const char* indexAttribute, int index);

// Macro events, the same element in the macro file and in a profile's macro copies.
void appendEvent(pugi::xml_node macro, const keyOrMouseEventInfo& event);
void writeEvent(pugi::xml_node element, const keyOrMouseEventInfo& event);
keyOrMouseEventInfo readEvent(const pugi::xml_node& element);

} // namespace dravik
