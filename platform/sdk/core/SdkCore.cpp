// Version and the start-up calls that belong to no single part of the SDK.
#include "dravik_sdk.h"

#include <cstring>

int CDravikSDK_VersionStr(char* buf) {
    if (!buf)
        return -1;
    static const char kVersion[] = "Corvyn SDK for Linux 1.0.0";
    std::memcpy(buf, kVersion, sizeof kVersion);
    return 0;
}
