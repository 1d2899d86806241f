// A stand-in for the chip-vendor upgrade library, built twice: complete, and without its last
// entry (FAKE_JL_INCOMPLETE), so the loader's both outcomes are seen.
#include <cstdint>

extern "C" {
int JL_loadUfwData(const unsigned char*, int) {
    return 0;
}
int JL_getUfwCrc(uint16_t*, uint32_t*) {
    return 0;
}
int JL_getUfwPidVid(char*, int, char*, int) {
    return 0;
}
int JL_upgradeDevice(char, int, int, void (*)(int)) {
    return 0;
}
#ifndef FAKE_JL_INCOMPLETE
int JL_queryDevicePidVid(char, char*, int, char*, int) {
    return 42;
}
#endif
}
