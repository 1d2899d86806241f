// One tile of the device list as the list logic keeps it: the tile's own copy of its record and
// a number that stays with the tile while it changes key (re-plug, unplug).
#pragma once

#include "hidStructInfoAll.h"

struct DeviceListEntry {
    int itemId = 0;
    hidStructInfoAll record;
    // Listed by the last enumeration and keyed by its HID path; false for a model's offline
    // entry and for a keyboard that was unplugged (keyed by model code).
    bool attached = false;
};
