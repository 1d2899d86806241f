// The profiles of one layer file: up to ten `profile` nodes kept in ascending index order, the
// file's current profile, and every item the pages store in a profile.
#pragma once

#include "StoreDocument.h"
#include "dravik_sdk.h"

#include <list>
#include <memory>
#include <string>
#include <utility>

namespace dravik {

class ProfileStore {
public:
    static constexpr int kMaxProfiles = 10;

    explicit ProfileStore(std::string path);

    // Profile nodes and the current profile.
    int createNode(const char* index, const char* name, int flag);
    int setCurrentIndex(int index);
    int currentIndex();
    int listNodes(std::list<std::pair<std::string, std::string>>* nodes);
    bool hasNode(const char* index);
    int deleteNode(const char* index);
    bool nodeInfo(const char* index, profileNodeInfo* info);
    int renameNode(const char* index, const char* name);
    bool exportTo(const std::string& target, const char* index);
    bool importFrom(const std::string& source, const char* sourceIndex);

    // Key items, one per key code.
    int selectKey(const char* index, const char* keyCode, keyOperateInfo* info);
    int deleteKey(const char* index, const char* keyCode);
    int addKey(const char* index, const char* keyCode, const char* keyName, const char* type, const char* p1,
               const char* p2, const char* value);
    int countItems(const char* index, const char* type, const char* value);
    int listKeys(const char* index, std::list<std::string>* keyCodes);

    // The profile's copies of macros.
    int addMacroCopy(const char* index, const std::list<keyOrMouseEventInfo>& events, const char* macroIndex,
                     const char* name);
    int deleteMacroCopy(const char* index, const char* macroIndex, const char* name);
    int macroCopyEvents(const char* index, const char* macroIndex, const char* name,
                        std::list<keyOrMouseEventInfo>* events);

    // Light items, one per (hidType, ledType), and the mode in use per hidType.
    int lightInUse(const char* index, int hidType);
    int setLightInUse(const char* index, int hidType, int ledType);
    bool selectLight(const char* index, int hidType, int ledType, colorInfoData* data);
    bool hasLight(const char* index, int hidType, int ledType);
    int putLight(const char* index, int hidType, int ledType, const colorInfoData& data);
    int setLightSync(const char* index, int status);

    // Custom lights and their key colours.
    int putCustomLight(const char* index, const char* customIndex, const char* name, const char* isUsing,
                       int usingFlagIndex);
    int addCustomLightKey(const char* index, const char* customIndex, const customLightDataInfo& data);
    bool clearCustomLight(const char* index, const char* customIndex);
    // The light's keys become items, in one write.
    int replaceCustomLightKeys(const char* index, const char* customIndex,
                               const std::list<customLightDataInfo>& items);
    int listCustomLights(const char* index, std::list<customLightNode>* nodes);
    int setCustomLightUsing(const char* index, const char* customIndex, const char* isUsing,
                            int usingFlagIndex);
    int renameCustomLight(const char* index, const char* customIndex, const char* name);
    int customLightKeys(const char* index, const char* customIndex, std::list<customLightDataInfo>* items);

    // Reads the key colours of one custom light from a default custom-light resource file.
    static int resourceCustomLightKeys(const std::string& file, const char* customIndex,
                                       std::list<customLightDataInfo>* items);

    // Lock switches and sleep times.
    int functions(const char* index, profileFunctionInfo* info);
    int setFunctions(const char* index, const char* altTab, const char* altF4, const char* shiftTab,
                     const char* winKey);
    int sleepTimes(const char* index, intoSleepTimeInfo* info);
    int setSleepTimes(const char* index, int lightSeconds, int keyboardMinutes);

private:
    using Access = StoreDocument::Access;

    // The profile node named by index text in the current file, null when the file, the node or
    // the index is not usable. Keeps the document alive in doc_. A node looked up for Read must
    // not be changed: the next save would write its old text.
    pugi::xml_node profile(const char* index, Access access);
    pugi::xml_node customLight(const char* index, const char* customIndex, Access access);
    int commit();

    std::string path_;
    std::shared_ptr<StoreDocument> doc_;
};

} // namespace dravik
