#include "UdevRules.h"

#include <algorithm>
#include <cstdio>

namespace corvyn {

std::vector<dravik::UsbId> UdevRules::ids(const dravik::ModelTable& table) {
    std::vector<dravik::UsbId> out;
    auto add = [&out](dravik::UsbId id) {
        if (std::find(out.begin(), out.end(), id) == out.end())
            out.push_back(id);
    };
    for (const auto& model : table.models()) {
        add(model.wired);
        if (model.receiver)
            add(*model.receiver);
    }
    for (const auto& id : table.updateModeIds())
        add(id);
    return out;
}

std::string UdevRules::rule(dravik::UsbId id) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"%04x\", ATTRS{idProduct}==\"%04x\", "
                  "TAG+=\"uaccess\"\n",
                  unsigned(id.vid), unsigned(id.pid));
    return line;
}

std::string UdevRules::generate(const dravik::ModelTable& table) {
    std::string text =
        "# Corvyn keyboards: access for the user at the seat (generated from the model table).\n"
        "# Numbered below 73 so the uaccess tag is applied by the seat rules.\n";
    for (const auto& id : ids(table))
        text += rule(id);
    return text;
}

} // namespace corvyn
