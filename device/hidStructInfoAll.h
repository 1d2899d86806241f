// The record of one keyboard the program knows of: copied by value everywhere (signals, list
// items, links), so it holds fixed NUL-terminated 8-bit texts and plain integers only.
#pragma once

#include <QMetaType>

#include <cstddef>
#include <cstdint>

struct hidStructInfoAll {
    char deviceType[64] = {};
    char hidPath[256] = {};
    char hidName[128] = {}; // model code
    char productName[128] = {};
    char likeName[128] = {};
    char firmwareVersion[64] = {};
    char firmwareChip[128] = {};
    char firmwareNumber[64] = {};
    char firmwareCode[64] = {};
    int32_t onlineStatus = 0;   // 1 attached and showable, 0 offline
    int32_t hidUsbOrDongle = 0; // 0 wired, otherwise through a 2.4 GHz receiver
    int32_t modelParams[4] = {};
    int32_t layoutKeyCount = 0;
    char newFirmwareVersion[64] = {};
};

// The record crosses queued connections and windows by value; its layout is fixed so a copy of
// it means the same everywhere.
static_assert(sizeof(hidStructInfoAll) == 1116, "hidStructInfoAll size");
static_assert(offsetof(hidStructInfoAll, hidPath) == 64, "hidStructInfoAll.hidPath");
static_assert(offsetof(hidStructInfoAll, hidName) == 320, "hidStructInfoAll.hidName");
static_assert(offsetof(hidStructInfoAll, productName) == 448, "hidStructInfoAll.productName");
static_assert(offsetof(hidStructInfoAll, likeName) == 576, "hidStructInfoAll.likeName");
static_assert(offsetof(hidStructInfoAll, firmwareVersion) == 704, "hidStructInfoAll.firmwareVersion");
static_assert(offsetof(hidStructInfoAll, firmwareChip) == 768, "hidStructInfoAll.firmwareChip");
static_assert(offsetof(hidStructInfoAll, firmwareNumber) == 896, "hidStructInfoAll.firmwareNumber");
static_assert(offsetof(hidStructInfoAll, firmwareCode) == 960, "hidStructInfoAll.firmwareCode");
static_assert(offsetof(hidStructInfoAll, onlineStatus) == 1024, "hidStructInfoAll.onlineStatus");
static_assert(offsetof(hidStructInfoAll, hidUsbOrDongle) == 1028, "hidStructInfoAll.hidUsbOrDongle");
static_assert(offsetof(hidStructInfoAll, modelParams) == 1032, "hidStructInfoAll.modelParams");
static_assert(offsetof(hidStructInfoAll, layoutKeyCount) == 1048, "hidStructInfoAll.layoutKeyCount");
static_assert(offsetof(hidStructInfoAll, newFirmwareVersion) == 1052, "hidStructInfoAll.newFirmwareVersion");

Q_DECLARE_METATYPE(hidStructInfoAll)

// Registers the record for queued connections; safe to call more than once.
void registerHidStructInfoAll();
