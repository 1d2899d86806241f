// The firmware identity text "chip,number,kind,code,model,version[,build time]" split into
// the fields of a firmwareStu.
#pragma once

#include "dravik_sdk.h"

#include <string>
#include <vector>

namespace dravik {

class FirmwareIdentity {
public:
    // Six fields, then the build time: everything after the sixth comma, commas included.
    // Missing fields are empty.
    static std::vector<std::string> split(const std::string& text);
    // Every byte of the record is written: fields, the raw text, zeros elsewhere.
    static void fill(const std::string& text, firmwareStu* record);
};

} // namespace dravik
