// The CDravikXML_* calls: each checks its path, then runs on the profile or macro store under
// one lock, so a call is never interleaved with another one's load-change-save. Each returns its
// failure value where the work throws.
#include "dravik_sdk.h"

#include "AtomicFile.h"
#include "MacroStore.h"
#include "ProfileStore.h"
#include "StoreDocument.h"
#include "core/NoThrow.h"
#include "core/TextCopy.h"

#include <cerrno>
#include <mutex>

using dravik::MacroStore;
using dravik::ProfileStore;
using dravik::StoreDocument;

namespace {

std::mutex& storeMutex() {
    static std::mutex m;
    return m;
}

// The C boundary of every store call: a failure value in place of an exception. Whatever a call
// had changed in memory before it threw is unknown, so every cached document is dropped and read
// again from the files, which the atomic writes left whole.
template <typename Result, typename Fn> Result storeCall(const char* call, Result failure, Fn fn) {
    StoreDocument::forgetTooLarge();
    dravik::AtomicFile::forgetError();
    return dravik::noThrow(call, failure, [&]() -> Result {
        try {
            return fn();
        } catch (...) {
            StoreDocument::clearCache();
            throw;
        }
    });
}

// A store path as acceptPath takes it; one refused for its length is told as the system would.
bool acceptStorePath(const char* path, std::string& out) {
    if (dravik::acceptPath(path, out))
        return true;
    if (path && *path)
        dravik::AtomicFile::noteError(ENAMETOOLONG);
    return false;
}

template <typename Result, typename Fn> Result withProfiles(const char* path, Result failure, Fn fn) {
    return storeCall("profile store", failure, [&]() -> Result {
        std::string p;
        if (!acceptStorePath(path, p))
            return failure;
        std::lock_guard<std::mutex> lock(storeMutex());
        ProfileStore store(p);
        return fn(store);
    });
}

template <typename Result, typename Fn> Result withMacros(const char* path, Result failure, Fn fn) {
    return storeCall("macro store", failure, [&]() -> Result {
        std::string p;
        if (!acceptStorePath(path, p))
            return failure;
        std::lock_guard<std::mutex> lock(storeMutex());
        MacroStore store(p);
        return fn(store);
    });
}

} // namespace

int CDravikXML_Init() {
    return 0;
}

int CDravikXML_LastWriteTooLarge() {
    return StoreDocument::lastSaveTooLarge() ? 1 : 0;
}

int CDravikXML_LastWriteError() {
    return dravik::AtomicFile::lastError();
}

int CDravikXML_CheckStoreFile(const char* path) {
    return storeCall("CheckStoreFile", -1, [&] {
        std::string p;
        if (!acceptStorePath(path, p))
            return 1;
        std::lock_guard<std::mutex> lock(storeMutex());
        switch (StoreDocument::check(p)) {
        case StoreDocument::State::Valid:
            return 0;
        case StoreDocument::State::Missing:
            return 1;
        default:
            return -1;
        }
    });
}

int CDravikXML_CreateXMLFile(const char* path) {
    return storeCall("CreateXMLFile", -1, [&] {
        std::string p;
        if (!acceptStorePath(path, p))
            return -1;
        std::lock_guard<std::mutex> lock(storeMutex());
        return StoreDocument::createEmpty(p)->save() ? 0 : -1;
    });
}

// ---- profile nodes --------------------------------------------------------------------------

int CDravikXML_CreateProFileXmlParentNode(const char* P, const char* I, const char* name, int flag) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.createNode(I, name, flag); });
}

int CDravikXML_ModifyXMLFileProfileIndex(const char* P, int index) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.setCurrentIndex(index); });
}

int CDravikXML_GetCreateXMLFileProfileIndex(const char* P) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.currentIndex(); });
}

int CDravikXML_SelectProFileAllNodes(const char* P, std::list<std::pair<std::string, std::string>>* nodes) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.listNodes(nodes); });
}

bool CDravikXML_IsExistenceSelectProfileNode(const char* P, const char* I) {
    return withProfiles(P, false, [&](ProfileStore& s) { return s.hasNode(I); });
}

int CDravikXML_DeleteProFileSelectedNode(const char* P, const char* I) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.deleteNode(I); });
}

bool CDravikXML_SelectProfileNodeInfo(const char* P, const char* I, profileNodeInfo* info) {
    // Callers read the record without looking at the result: a failure leaves it all zero.
    if (info)
        *info = profileNodeInfo{};
    return withProfiles(P, false, [&](ProfileStore& s) { return s.nodeInfo(I, info); });
}

int CDravikXML_ModifyProfileNodeInfo(const char* P, const char* I, const char* name) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.renameNode(I, name); });
}

bool CDravikXML_ProFileExport(const char* P, const char* target, const char* I, int /*flag*/) {
    return withProfiles(P, false, [&](ProfileStore& s) {
        std::string t;
        return acceptStorePath(target, t) && s.exportTo(t, I);
    });
}

bool CDravikXML_ProFileImport(const char* P, const char* source, const char* sourceIndex) {
    return withProfiles(P, false, [&](ProfileStore& s) {
        std::string src;
        return acceptStorePath(source, src) && s.importFrom(src, sourceIndex);
    });
}

// ---- key items ------------------------------------------------------------------------------

int CDravikXML_SelectProFileKeyOperateInfo(const char* P, const char* I, const char* K,
                                           keyOperateInfo* info) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.selectKey(I, K, info); });
}

int CDravikXML_DeleteProFileMacroWithKeyInfoItem(const char* P, const char* I, const char* K,
                                                 const char* /*KN*/) {
    // Matched by key code alone: the key name may arrive in another encoding than it was stored.
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.deleteKey(I, K); });
}

int CDravikXML_AddProFileMacroWithKeyInfoItem(const char* P, const char* I, const char* K, const char* KN,
                                              const char* type, const char* p1, const char* p2,
                                              const char* value) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.addKey(I, K, KN, type, p1, p2, value); });
}

int CDravikXML_GetProFileValueNum(const char* P, const char* I, const char* type, const char* value) {
    return withProfiles(P, 0, [&](ProfileStore& s) { return s.countItems(I, type, value); });
}

int CDravikXML_ProFileKeyInfoSelectAll(const char* P, const char* I, std::list<std::string>* keyCodes) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.listKeys(I, keyCodes); });
}

// ---- macro copies ---------------------------------------------------------------------------

int CDravikXML_AddProFileBindMacroItem(const char* P, const char* I, std::list<keyOrMouseEventInfo> events,
                                       const char* MI, const char* name) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.addMacroCopy(I, events, MI, name); });
}

int CDravikXML_DeleteProFileBindMacroNode(const char* P, const char* I, const char* MI, const char* name) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.deleteMacroCopy(I, MI, name); });
}

int CDravikXML_ProFileMacroWithKeyInfoSelectAll(const char* P, const char* I, const char* MI,
                                                const char* name, std::list<keyOrMouseEventInfo>* events) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.macroCopyEvents(I, MI, name, events); });
}

// ---- lock switches and sleep times ----------------------------------------------------------

int CDravikXML_GetProFileFunctionInfo(const char* P, const char* I, profileFunctionInfo* info) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.functions(I, info); });
}

int CDravikXML_AddProFileFunctionInfo(const char* P, const char* I, const char* altTab, const char* altF4,
                                      const char* shiftTab, const char* winKey) {
    return withProfiles(P, -1,
                        [&](ProfileStore& s) { return s.setFunctions(I, altTab, altF4, shiftTab, winKey); });
}

int CDravikXML_GetProFileIntoSleepTimeInfo(const char* P, const char* I, intoSleepTimeInfo* info) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.sleepTimes(I, info); });
}

int CDravikXML_SetProFileIntoSleepTimeInfo(const char* P, const char* I, int lightSeconds,
                                           int keyboardMinutes) {
    return withProfiles(P, -1,
                        [&](ProfileStore& s) { return s.setSleepTimes(I, lightSeconds, keyboardMinutes); });
}

// ---- light items ----------------------------------------------------------------------------

int CDravikXML_SelectProFileMouseLightTypeUsingIndex(const char* P, const char* I, int hidType) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.lightInUse(I, hidType); });
}

int CDravikXML_ModifyProFileMouseLightUsingIndex(const char* P, const char* I, int hidType, int ledType) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.setLightInUse(I, hidType, ledType); });
}

bool CDravikXML_SelectProfileColorDataInfo(const char* P, const char* I, int hidType, int ledType,
                                           colorInfoData* data) {
    return withProfiles(P, false, [&](ProfileStore& s) { return s.selectLight(I, hidType, ledType, data); });
}

bool CDravikXML_IsProFileAlreadyHaveLightInfo(const char* P, const char* I, int hidType, int ledType) {
    return withProfiles(P, false, [&](ProfileStore& s) { return s.hasLight(I, hidType, ledType); });
}

int CDravikXML_AddProFileLightInfoItem(const char* P, const char* I, colorInfoData data) {
    return withProfiles(P, -1,
                        [&](ProfileStore& s) { return s.putLight(I, data.hidType, data.ledType, data); });
}

int CDravikXML_ModifyProFileLightInfoItem(const char* P, const char* I, int hidType, int ledType,
                                          colorInfoData data) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.putLight(I, hidType, ledType, data); });
}

int CDravikXML_ModifyProFileLightSynchronizeStatus(const char* P, const char* I, int status) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.setLightSync(I, status); });
}

// ---- custom lights --------------------------------------------------------------------------

int CDravikXML_AddProFileCustomLightNode(const char* P, const char* I, const char* CI, const char* name,
                                         const char* isUsing, int usingFlagIndex) {
    return withProfiles(
        P, -1, [&](ProfileStore& s) { return s.putCustomLight(I, CI, name, isUsing, usingFlagIndex); });
}

int CDravikXML_AddProFileCustomLightDataInfo(const char* P, const char* I, const char* CI,
                                             customLightDataInfo data) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.addCustomLightKey(I, CI, data); });
}

bool CDravikXML_ClearProFileCustomLightNode(const char* P, const char* I, const char* CI) {
    return withProfiles(P, false, [&](ProfileStore& s) { return s.clearCustomLight(I, CI); });
}

int CDravikXML_ReplaceProFileCustomLightDataInfo(const char* P, const char* I, const char* CI,
                                                 const std::list<customLightDataInfo>* items) {
    if (!items)
        return -1;
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.replaceCustomLightKeys(I, CI, *items); });
}

int CDravikXML_SelectProFileCustomLightAllNodes(const char* P, const char* I,
                                                std::list<customLightNode>* nodes) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.listCustomLights(I, nodes); });
}

int CDravikXML_ModifyProFileCustomLightNodeUsingStatus(const char* P, const char* I, const char* CI,
                                                       const char* isUsing, int usingFlagIndex) {
    return withProfiles(
        P, -1, [&](ProfileStore& s) { return s.setCustomLightUsing(I, CI, isUsing, usingFlagIndex); });
}

int CDravikXML_ModifyProFileCustomLightNodeName(const char* P, const char* I, const char* CI,
                                                const char* name) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.renameCustomLight(I, CI, name); });
}

int CDravikXML_ProFileCustomLightInfoSelectAll(const char* P, const char* I, const char* CI,
                                               std::list<customLightDataInfo>* items) {
    return withProfiles(P, -1, [&](ProfileStore& s) { return s.customLightKeys(I, CI, items); });
}

int CDravikXML_XmlCustomLightInfoSelectAll(const char* F, const char* CI,
                                           std::list<customLightDataInfo>* items) {
    return storeCall("XmlCustomLightInfoSelectAll", -1, [&] {
        std::string f;
        if (!acceptStorePath(F, f))
            return -1;
        return ProfileStore::resourceCustomLightKeys(f, CI, items);
    });
}

// ---- macro store ----------------------------------------------------------------------------

int CDravikXML_SelectMacroAllNodes(const char* M, std::vector<macroNodeInfo>* nodes) {
    return withMacros(M, -1, [&](MacroStore& s) { return s.list(nodes); });
}

int CDravikXML_SelectMacroNodeName(const char* M, const char* MI, std::string* name) {
    return withMacros(M, -1, [&](MacroStore& s) { return s.name(MI, name); });
}

int CDravikXML_CreateMacroXmlParentNode(const char* M, const char* MI, const char* name) {
    return withMacros(M, -1, [&](MacroStore& s) { return s.create(MI, name); });
}

int CDravikXML_DeleteMacroNode(const char* M, const char* MI) {
    return withMacros(M, -1, [&](MacroStore& s) { return s.remove(MI); });
}

bool CDravikXML_ModifyMacroNodeName(const char* M, const char* MI, const char* name) {
    return withMacros(M, false, [&](MacroStore& s) { return s.rename(MI, name); });
}

bool CDravikXML_SelectAllKeyOrMouseEvent(const char* M, const char* MI,
                                         std::list<keyOrMouseEventInfo>* events) {
    return withMacros(M, false, [&](MacroStore& s) { return s.events(MI, events); });
}

int CDravikXML_AddKeyOrMouseEventItem(const char* M, std::list<keyOrMouseEventInfo> events, const char* MI) {
    return withMacros(M, -1, [&](MacroStore& s) { return s.appendEvents(events, MI); });
}

int CDravikXML_DeleteEventItem(const char* M, const char* MI, const char* mark) {
    return withMacros(M, -1, [&](MacroStore& s) { return s.deleteEvents(MI, mark); });
}

int CDravikXML_UpdateEventItem(const char* M, const char* MI, const char* mark, int flag,
                               keyOrMouseEventInfo event) {
    return withMacros(M, -1, [&](MacroStore& s) { return s.updateEvent(MI, mark, flag, event); });
}

int CDravikXML_MacroEventItemUpOrDownOperate(const char* M, const char* MI, const char* mark, int up,
                                             int flag) {
    return withMacros(M, -1, [&](MacroStore& s) { return s.moveEvent(MI, mark, up, flag); });
}

int CDravikXML_ReplaceMacro(const char* M, const char* MI, const char* name,
                            std::list<keyOrMouseEventInfo> events) {
    return withMacros(M, -1, [&](MacroStore& s) { return s.replace(MI, name, events); });
}

int CDravikXML_CreateMacroFile(const char* F, const char* MI, const char* name,
                               std::list<keyOrMouseEventInfo> events) {
    return storeCall("CreateMacroFile", -1, [&] {
        std::string f;
        if (!acceptStorePath(F, f))
            return -1;
        std::lock_guard<std::mutex> lock(storeMutex());
        return MacroStore::createFile(f, MI, name, events);
    });
}

int CDravikXML_GiveRepeatedMacroIndicesTheirOwn(const char* M, std::vector<macroIndexChange>* changes) {
    return withMacros(M, -1, [&](MacroStore& s) { return s.giveRepeatedIndicesTheirOwn(changes); });
}

int CDravikXML_SelectLastMacro(const char* M, std::string* index, std::list<keyOrMouseEventInfo>* events) {
    return withMacros(M, -1, [&](MacroStore& s) { return s.last(index, events); });
}
