// The udev rules that let the logged-in user open the supported keyboards' hidraw nodes without
// root or a group: one "uaccess" rule per USB id of the model table, update-mode ids included.
#pragma once

#include "ModelTable.h"

#include <string>
#include <vector>

namespace corvyn {

class UdevRules {
public:
    // Every id a keyboard can show up with: wired, receiver and update-mode ids, each once,
    // in table order.
    static std::vector<dravik::UsbId> ids(const dravik::ModelTable& table);
    // The rules file text.
    static std::string generate(const dravik::ModelTable& table);
    // One rule; udev compares the sysfs attributes as lower-case hex.
    static std::string rule(dravik::UsbId id);
};

} // namespace corvyn
