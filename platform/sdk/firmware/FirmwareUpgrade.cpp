// Firmware transfer to a keyboard in update mode. Not available yet: every attempt fails,
// which the upgrade dialog reports as a failed upgrade.
#include "dravik_sdk.h"

int CDravikHid_FirmwareUpgrade(int, const char*, int, int, int, dravikFirmwareProgressCallback) {
    return -1;
}
