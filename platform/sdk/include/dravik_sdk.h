// The maker SDK as the program calls it: HID transport and enumeration, the high-precision
// pause, firmware transfer, the light-effect engine and the profile and macro stores.
// Conventions across the whole surface: writes return 0 on success and -1 on failure,
// lookups return bool, nothing throws. Texts are NUL-terminated 8-bit; numbers travel as
// decimal text; names and texts are UTF-8, file paths local 8-bit (shorter than
// DRAVIK_FILE_PATH_SIZE bytes), HID paths Latin-1 (shorter than hidStu::hidPath). Lists handed in
// are owned by the caller and appended to.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The buffer a file path is handed in: the system's own path limit with its terminator. A
// longer path is refused, never cut.
#define DRAVIK_FILE_PATH_SIZE PATH_MAX

// ---------------------------------------------------------------------------------------
// Records. Fixed layouts, little-endian, no padding: the static_asserts below pin them.
// ---------------------------------------------------------------------------------------

struct keyOperateInfo {
    char keyCode[16];
    char keyName[64];
    char type[8];
    char p1[8];
    char p2[8];
    char value[5120];
};

struct keyOrMouseEventInfo {
    char markNum[64];
    char delay[16];
    char type[16];
    char keyCode[16];
    char codeName[64];
    char operateExplain[64];
};

using macroNodeInfo = std::pair<std::string, std::string>; // (macro index, macro name)

struct colorInfoData {
    int32_t hidType;
    int32_t ledType;
    int32_t brightness;
    int32_t speed;
    int32_t topR;
    int32_t topG;
    int32_t topB;
    int32_t bottomR;
    int32_t bottomG;
    int32_t bottomB;
    int32_t direction;
    int32_t fullColor;
    int32_t extra;
    int32_t reserved;
};

struct customLightDataInfo {
    char keyCode[16];
    char keyName[64];
    int32_t row;
    int32_t column;
    int32_t R;
    int32_t G;
    int32_t B;
    int32_t transparentNum;
};

struct customLightNode {
    char index[16];
    char name[64];
    char isUsing[16];
    int32_t usingFlagIndex;
};

struct profileNodeInfo {
    char index[8];
    char name[640];
};

struct profileFunctionInfo {
    char altTab[8];
    char altF4[8];
    char shiftTab[8];
    char winKey[8];
};

struct intoSleepTimeInfo {
    int32_t lightSeconds;
    int32_t keyboardMinutes;
};

struct ledRuningInfoStu {
    int32_t r;
    int32_t g;
    int32_t b;
    int32_t r2;
    int32_t g2;
    int32_t b2;
    int32_t value;
    int32_t state;
    int32_t counter;
    int32_t level;
    int32_t flag;
};

struct rgbStu {
    int32_t r;
    int32_t g;
    int32_t b;
};

struct autoRippleLightConfigStu {
    int32_t row;
    int32_t column;
    int32_t R;
    int32_t G;
    int32_t B;
};

struct sideCollisionLightConfigStu {
    uint8_t meetPosition;
    uint8_t step;
    uint8_t R;
    uint8_t G;
    uint8_t B;
};

struct highPrecisionTimerStu {
    uint32_t magic;
    uint32_t unitMicroseconds;
};

struct hidStu {
    int32_t vendorId;
    int32_t productId;
    char hidPath[256];
    char hidManufacturer[64];
    char hidProduct[64];
    char hidName[128];
    char hidFirmwareNUC[128];
    int32_t interfaceNumber;
    int32_t hidUsbOrDongle;
};

struct firmwareStu {
    char chip[64];
    char number[64];
    char kind[64];
    char code[64];
    char model[64];
    char reserved320[64];
    char version[64];
    char buildTime[64];
    char identityText[320];
};

struct hidInfoStu {
    char deviceType[128];
    int32_t modelParams[4];
    char hidName[128];
    int32_t layoutKeyCount;
    char productName[128];
    char likeName[128];
};

struct supportInfoStu {
    char modelCode[128];
    char vidText[16];
    char pidText[16];
    int32_t hidUsbOrDongle;
    int32_t interfaceNumber;
    char reserved[24];
};

#define DRAVIK_ASSERT_FIELD(T, field, offset) static_assert(offsetof(T, field) == (offset), #T "." #field)

static_assert(sizeof(keyOperateInfo) == 5224, "keyOperateInfo");
DRAVIK_ASSERT_FIELD(keyOperateInfo, keyName, 16);
DRAVIK_ASSERT_FIELD(keyOperateInfo, type, 80);
DRAVIK_ASSERT_FIELD(keyOperateInfo, p1, 88);
DRAVIK_ASSERT_FIELD(keyOperateInfo, p2, 96);
DRAVIK_ASSERT_FIELD(keyOperateInfo, value, 104);

static_assert(sizeof(keyOrMouseEventInfo) == 240, "keyOrMouseEventInfo");
DRAVIK_ASSERT_FIELD(keyOrMouseEventInfo, delay, 64);
DRAVIK_ASSERT_FIELD(keyOrMouseEventInfo, type, 80);
DRAVIK_ASSERT_FIELD(keyOrMouseEventInfo, keyCode, 96);
DRAVIK_ASSERT_FIELD(keyOrMouseEventInfo, codeName, 112);
DRAVIK_ASSERT_FIELD(keyOrMouseEventInfo, operateExplain, 176);

static_assert(sizeof(colorInfoData) == 56, "colorInfoData");
DRAVIK_ASSERT_FIELD(colorInfoData, direction, 40);
DRAVIK_ASSERT_FIELD(colorInfoData, reserved, 52);

static_assert(sizeof(customLightDataInfo) == 104, "customLightDataInfo");
DRAVIK_ASSERT_FIELD(customLightDataInfo, keyName, 16);
DRAVIK_ASSERT_FIELD(customLightDataInfo, row, 80);
DRAVIK_ASSERT_FIELD(customLightDataInfo, column, 84);
DRAVIK_ASSERT_FIELD(customLightDataInfo, R, 88);
DRAVIK_ASSERT_FIELD(customLightDataInfo, transparentNum, 100);

static_assert(sizeof(customLightNode) == 100, "customLightNode");
DRAVIK_ASSERT_FIELD(customLightNode, name, 16);
DRAVIK_ASSERT_FIELD(customLightNode, isUsing, 80);
DRAVIK_ASSERT_FIELD(customLightNode, usingFlagIndex, 96);

static_assert(sizeof(profileNodeInfo) == 648, "profileNodeInfo");
DRAVIK_ASSERT_FIELD(profileNodeInfo, name, 8);

static_assert(sizeof(profileFunctionInfo) == 32, "profileFunctionInfo");
DRAVIK_ASSERT_FIELD(profileFunctionInfo, altF4, 8);
DRAVIK_ASSERT_FIELD(profileFunctionInfo, shiftTab, 16);
DRAVIK_ASSERT_FIELD(profileFunctionInfo, winKey, 24);

static_assert(sizeof(intoSleepTimeInfo) == 8, "intoSleepTimeInfo");
static_assert(sizeof(ledRuningInfoStu) == 44, "ledRuningInfoStu");
DRAVIK_ASSERT_FIELD(ledRuningInfoStu, value, 24);
DRAVIK_ASSERT_FIELD(ledRuningInfoStu, flag, 40);
static_assert(sizeof(rgbStu) == 12, "rgbStu");
static_assert(sizeof(autoRippleLightConfigStu) == 20, "autoRippleLightConfigStu");
static_assert(sizeof(sideCollisionLightConfigStu) == 5, "sideCollisionLightConfigStu");
static_assert(sizeof(highPrecisionTimerStu) == 8, "highPrecisionTimerStu");

static_assert(sizeof(hidStu) == 656, "hidStu");
DRAVIK_ASSERT_FIELD(hidStu, hidPath, 8);
DRAVIK_ASSERT_FIELD(hidStu, hidManufacturer, 264);
DRAVIK_ASSERT_FIELD(hidStu, hidProduct, 328);
DRAVIK_ASSERT_FIELD(hidStu, hidName, 392);
DRAVIK_ASSERT_FIELD(hidStu, hidFirmwareNUC, 520);
DRAVIK_ASSERT_FIELD(hidStu, interfaceNumber, 648);
DRAVIK_ASSERT_FIELD(hidStu, hidUsbOrDongle, 652);

static_assert(sizeof(firmwareStu) == 832, "firmwareStu");
DRAVIK_ASSERT_FIELD(firmwareStu, model, 256);
DRAVIK_ASSERT_FIELD(firmwareStu, version, 384);
DRAVIK_ASSERT_FIELD(firmwareStu, buildTime, 448);
DRAVIK_ASSERT_FIELD(firmwareStu, identityText, 512);

static_assert(sizeof(hidInfoStu) == 532, "hidInfoStu");
DRAVIK_ASSERT_FIELD(hidInfoStu, modelParams, 128);
DRAVIK_ASSERT_FIELD(hidInfoStu, hidName, 144);
DRAVIK_ASSERT_FIELD(hidInfoStu, layoutKeyCount, 272);
DRAVIK_ASSERT_FIELD(hidInfoStu, productName, 276);
DRAVIK_ASSERT_FIELD(hidInfoStu, likeName, 404);

static_assert(sizeof(supportInfoStu) == 192, "supportInfoStu");
DRAVIK_ASSERT_FIELD(supportInfoStu, vidText, 128);
DRAVIK_ASSERT_FIELD(supportInfoStu, pidText, 144);
DRAVIK_ASSERT_FIELD(supportInfoStu, hidUsbOrDongle, 160);
DRAVIK_ASSERT_FIELD(supportInfoStu, interfaceNumber, 164);

#undef DRAVIK_ASSERT_FIELD

// The engine hands one frame of records to this callback before the stepping call returns;
// the pointer is valid only during the callback.
typedef void (*dravikLedFrameCallback)(ledRuningInfoStu* records);
// Firmware transfer progress: bytes to write, bytes acknowledged.
typedef void (*dravikFirmwareProgressCallback)(int total, int done);

// ---------------------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------------------
int CDravikSDK_VersionStr(char* buf);
int CDravikXML_Init();
int CDravikHid_Init();
int CDravikLight_Init();

// ---------------------------------------------------------------------------------------
// Enumeration and transport
// ---------------------------------------------------------------------------------------
int CDravikHid_GetSupportInfoList(std::list<supportInfoStu>* list);
int CDravikHid_GetHidInfoList(std::list<std::string>* paths);
int CDravikHid_GetHidInfoStuMapList(std::map<std::string, hidInfoStu>* models);
bool CDravikHid_GetHidAndFirmwareInfoStu(const char* path, hidStu* hid, firmwareStu* firmware);
// Ours: the paths of devices in firmware-update mode (the update-mode USB ids), sorted; what the
// upgrade opens once a keyboard came back as its bootloader.
int CDravikHid_GetUpdateModePathList(std::list<std::string>* paths);

int CDravikHid_OpenPath(const char* path);
int CDravikHid_SetNonblocking(int handle, int nonblock);
// One 64-byte report into buf: 64 read, 0 none waiting, -1 failed or gone, or a report that came
// shorter than 64 bytes (a failed exchange: buf holds nothing of it, the device stays open).
int CDravikHid_HidReadBuff(int handle, unsigned char* buf);
int CDravikHid_HidWriteBuff(int handle, const unsigned char* buf, const char* path);
int CDravikHid_Close(int handle);
// Ours: a worker with nothing to do sleeps here until the keyboard may have a report (1), or
// CDravikHid_HidWakeWaiter was called for the handle or timeoutMs (< 0: no limit) passed (0);
// -1 for a handle that is not open. A wake-up given while nobody waits ends the next wait at
// once; closing the handle wakes its waiter too.
int CDravikHid_HidWaitForReport(int handle, int timeoutMs);
int CDravikHid_HidWakeWaiter(int handle);

int CDravikHid_highPrecisionTimerInit(highPrecisionTimerStu* timer);
int CDravikHid_highPrecisionTimerStart(highPrecisionTimerStu timer);
int CDravikHid_highPrecisionTimerRuning(int units, highPrecisionTimerStu timer);
int CDravikHid_highPrecisionTimerStop(highPrecisionTimerStu timer);
// Ours: the pause of CDravikHid_highPrecisionTimerRuning(units, timer), ended early when the
// keyboard behind handle may have a report: 1 then, with *unitsLeft (when not null) set to what is
// left of the pause; 0 after the whole pause, when no report came meanwhile (a keyboard whose
// transport cannot tell answers 1 with nothing left, so the caller looks). A handle that is not
// open gets a plain pause and -1.
// A wake-up given with CDravikHid_HidWakeWaiter does not end it and stays for the next wait.
int CDravikHid_highPrecisionTimerRuningUntilReport(int handle, int units, highPrecisionTimerStu timer,
                                                   int* unitsLeft);

int CDravikHid_FirmwareUpgrade(int handle, const char* imagePath, int maxSize, int unknown, int isDongle,
                               dravikFirmwareProgressCallback progress);

// ---------------------------------------------------------------------------------------
// Light-effect engine
// ---------------------------------------------------------------------------------------
int CDravikHid_SetKeyboardColorInfoDataStu(colorInfoData data, int layoutKeyCount, const char* modelCode,
                                           int hasSideLight);
int CDravikHid_SetSideColorInfoDataStu(colorInfoData data, int count, std::list<int> validStatus);
int CDravikHid_SetKeyboardColorInfoDataStuHaveChanged(colorInfoData data);
int CDravikHid_SetSideColorInfoDataStuHaveChanged(colorInfoData data);
void CDravikHid_keyboardLightColorRuning(dravikLedFrameCallback callback);
void CDravikHid_sideLightColorRuning(dravikLedFrameCallback callback);
rgbStu CDravikHid_lightColorMix(int row, int column);
void CDravikHid_keyClickedSendXY(int row, int column);
rgbStu CDravikHid_GetCurrentRippleLightColor();
autoRippleLightConfigStu CDravikHid_GetCurrentAutoRippleLightConfig();
sideCollisionLightConfigStu CDravikHid_GetSideCollisionLightRuningConfig();

// ---------------------------------------------------------------------------------------
// Profile store: a layer file (P) holds up to ten profiles; every call takes P and the
// profile index (I, decimal text) first.
// ---------------------------------------------------------------------------------------
// Ours: 0 a valid store, 1 missing, -1 exists but cannot be parsed.
int CDravikXML_CheckStoreFile(const char* path);
// Ours: 1 when the last store call of this thread failed because its write would have made the
// file larger than a store file is read (16 MiB); the file was left as it was. Otherwise 0.
int CDravikXML_LastWriteTooLarge();
// Ours: the system error (errno) that stopped the last store call of this thread from writing its
// file: ENAMETOOLONG for a path refused for its length, else what creating, writing or renaming
// the file met (ENOENT, EACCES, EROFS, ENOSPC, EFBIG, ...). 0 when the call failed for another
// reason (no such profile, a file that is not a store) or did not fail.
int CDravikXML_LastWriteError();
int CDravikXML_CreateXMLFile(const char* path);
int CDravikXML_CreateProFileXmlParentNode(const char* P, const char* I, const char* name, int flag);
int CDravikXML_ModifyXMLFileProfileIndex(const char* P, int index);
int CDravikXML_GetCreateXMLFileProfileIndex(const char* P);
int CDravikXML_SelectProFileAllNodes(const char* P, std::list<std::pair<std::string, std::string>>* nodes);
bool CDravikXML_IsExistenceSelectProfileNode(const char* P, const char* I);
int CDravikXML_DeleteProFileSelectedNode(const char* P, const char* I);
bool CDravikXML_SelectProfileNodeInfo(const char* P, const char* I, profileNodeInfo* info);
int CDravikXML_ModifyProfileNodeInfo(const char* P, const char* I, const char* name);
bool CDravikXML_ProFileExport(const char* P, const char* target, const char* I, int flag);
bool CDravikXML_ProFileImport(const char* P, const char* source, const char* sourceIndex);

int CDravikXML_SelectProFileKeyOperateInfo(const char* P, const char* I, const char* K, keyOperateInfo* info);
int CDravikXML_DeleteProFileMacroWithKeyInfoItem(const char* P, const char* I, const char* K, const char* KN);
int CDravikXML_AddProFileMacroWithKeyInfoItem(const char* P, const char* I, const char* K, const char* KN,
                                              const char* type, const char* p1, const char* p2,
                                              const char* value);
int CDravikXML_GetProFileValueNum(const char* P, const char* I, const char* type, const char* value);
int CDravikXML_ProFileKeyInfoSelectAll(const char* P, const char* I, std::list<std::string>* keyCodes);

int CDravikXML_AddProFileBindMacroItem(const char* P, const char* I, std::list<keyOrMouseEventInfo> events,
                                       const char* MI, const char* name);
int CDravikXML_DeleteProFileBindMacroNode(const char* P, const char* I, const char* MI, const char* name);
int CDravikXML_ProFileMacroWithKeyInfoSelectAll(const char* P, const char* I, const char* MI,
                                                const char* name, std::list<keyOrMouseEventInfo>* events);

int CDravikXML_GetProFileFunctionInfo(const char* P, const char* I, profileFunctionInfo* info);
int CDravikXML_AddProFileFunctionInfo(const char* P, const char* I, const char* altTab, const char* altF4,
                                      const char* shiftTab, const char* winKey);
int CDravikXML_GetProFileIntoSleepTimeInfo(const char* P, const char* I, intoSleepTimeInfo* info);
int CDravikXML_SetProFileIntoSleepTimeInfo(const char* P, const char* I, int lightSeconds,
                                           int keyboardMinutes);

int CDravikXML_SelectProFileMouseLightTypeUsingIndex(const char* P, const char* I, int hidType);
int CDravikXML_ModifyProFileMouseLightUsingIndex(const char* P, const char* I, int hidType, int ledType);
bool CDravikXML_SelectProfileColorDataInfo(const char* P, const char* I, int hidType, int ledType,
                                           colorInfoData* data);
bool CDravikXML_IsProFileAlreadyHaveLightInfo(const char* P, const char* I, int hidType, int ledType);
int CDravikXML_AddProFileLightInfoItem(const char* P, const char* I, colorInfoData data);
int CDravikXML_ModifyProFileLightInfoItem(const char* P, const char* I, int hidType, int ledType,
                                          colorInfoData data);
int CDravikXML_ModifyProFileLightSynchronizeStatus(const char* P, const char* I, int status);

int CDravikXML_AddProFileCustomLightNode(const char* P, const char* I, const char* CI, const char* name,
                                         const char* isUsing, int usingFlagIndex);
int CDravikXML_AddProFileCustomLightDataInfo(const char* P, const char* I, const char* CI,
                                             customLightDataInfo data);
bool CDravikXML_ClearProFileCustomLightNode(const char* P, const char* I, const char* CI);
// Ours: the key colours of custom light CI become items, in their order, in one write (the light's
// other keys are dropped); 0 written, -1 when the light does not exist or the write failed, and
// then the file is unchanged.
int CDravikXML_ReplaceProFileCustomLightDataInfo(const char* P, const char* I, const char* CI,
                                                 const std::list<customLightDataInfo>* items);
int CDravikXML_SelectProFileCustomLightAllNodes(const char* P, const char* I,
                                                std::list<customLightNode>* nodes);
int CDravikXML_ModifyProFileCustomLightNodeUsingStatus(const char* P, const char* I, const char* CI,
                                                       const char* isUsing, int usingFlagIndex);
int CDravikXML_ModifyProFileCustomLightNodeName(const char* P, const char* I, const char* CI,
                                                const char* name);
int CDravikXML_ProFileCustomLightInfoSelectAll(const char* P, const char* I, const char* CI,
                                               std::list<customLightDataInfo>* items);
int CDravikXML_XmlCustomLightInfoSelectAll(const char* F, const char* CI,
                                           std::list<customLightDataInfo>* items);

// ---------------------------------------------------------------------------------------
// Macro store (M: the macro file, or an export or import file).
// ---------------------------------------------------------------------------------------
int CDravikXML_SelectMacroAllNodes(const char* M, std::vector<macroNodeInfo>* nodes);
int CDravikXML_CreateMacroXmlParentNode(const char* M, const char* MI, const char* name);
int CDravikXML_DeleteMacroNode(const char* M, const char* MI);
bool CDravikXML_ModifyMacroNodeName(const char* M, const char* MI, const char* name);
bool CDravikXML_SelectAllKeyOrMouseEvent(const char* M, const char* MI,
                                         std::list<keyOrMouseEventInfo>* events);
int CDravikXML_AddKeyOrMouseEventItem(const char* M, std::list<keyOrMouseEventInfo> events, const char* MI);
int CDravikXML_DeleteEventItem(const char* M, const char* MI, const char* mark);
int CDravikXML_UpdateEventItem(const char* M, const char* MI, const char* mark, int flag,
                               keyOrMouseEventInfo event);
int CDravikXML_MacroEventItemUpOrDownOperate(const char* M, const char* MI, const char* mark, int up,
                                             int flag);
// Our own call: the name of macro MI (the first with that index) in *name; 0, or -1 when the file
// holds no such macro. One macro's name without listing a file of some 400,000.
int CDravikXML_SelectMacroNodeName(const char* M, const char* MI, std::string* name);
// Our own call: writes macro MI whole in one store write, so a failure leaves the stored macro as it
// was. The macro is created when missing; its events become the list, in list order. name null keeps
// the stored name (a new macro is named "Macro<MI>").
int CDravikXML_ReplaceMacro(const char* M, const char* MI, const char* name,
                            std::list<keyOrMouseEventInfo> events);
// Our own call: writes F afresh as a macro file that holds macro MI alone, named name ("Macro<MI>"
// when null), with these events in list order, also over an existing file of any kind. One store
// write: F ends as the whole new file, or, on any failure, as it was (a new F: no file at all). 0, or
// -1 with CDravikXML_LastWriteError() telling why.
int CDravikXML_CreateMacroFile(const char* F, const char* MI, const char* name,
                               std::list<keyOrMouseEventInfo> events);
// Our own call: a macro file written elsewhere may hold one index twice, and every call above names
// a macro by its index alone, so only the first macro of the file with an index can be reached (it
// is the one a key bound to the index plays). Gives every later macro of a repeated index an index
// of its own (one past the highest, counting up), in one store write, and moves it to the end of
// the file, after the macros whose indices are below. 0 when every index is then held once, with
// one change per macro renumbered appended to *changes (none when there was nothing to do); -1 when
// the file cannot be read or written, and then it is left as it was.
struct macroIndexChange {
    std::string oldIndex;
    std::string newIndex;
    std::string name; // UTF-8
};
int CDravikXML_GiveRepeatedMacroIndicesTheirOwn(const char* M, std::vector<macroIndexChange>* changes);
// Our own call: the macro an import takes, the last of the list (the highest index; of macros that
// share it, the last in the file): its index in *index and its events appended to *events. 0, 1 when
// the file holds no macro, -1 when it is not a store.
int CDravikXML_SelectLastMacro(const char* M, std::string* index, std::list<keyOrMouseEventInfo>* events);
