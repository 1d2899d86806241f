// The macros of a macro file (or of a macro export or import file): `macro` nodes kept in
// ascending index order, each with its events in play order. A call that names an index acts on
// the first macro of the file with it and leaves any later one as it is: a file written elsewhere
// may hold an index twice, and no call may lose a macro it was not asked about.
#pragma once

#include "StoreDocument.h"
#include "dravik_sdk.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace dravik {

class MacroStore {
public:
    explicit MacroStore(std::string path);

    int list(std::vector<macroNodeInfo>* nodes);
    int name(const char* macroIndex, std::string* name);
    int create(const char* macroIndex, const char* name);
    int remove(const char* macroIndex);
    bool rename(const char* macroIndex, const char* name);

    bool events(const char* macroIndex, std::list<keyOrMouseEventInfo>* events);
    int appendEvents(const std::list<keyOrMouseEventInfo>& events, const char* macroIndex);
    int deleteEvents(const char* macroIndex, const char* mark);
    int updateEvent(const char* macroIndex, const char* mark, int flag, const keyOrMouseEventInfo& event);
    int moveEvent(const char* macroIndex, const char* mark, int up, int flag);
    int replace(const char* macroIndex, const char* name, const std::list<keyOrMouseEventInfo>& events);
    int giveRepeatedIndicesTheirOwn(std::vector<macroIndexChange>* changes);
    int last(std::string* index, std::list<keyOrMouseEventInfo>* events);

    // A file of its own holding this one macro, written over whatever path holds in one write.
    static int createFile(const std::string& path, const char* macroIndex, const char* name,
                          const std::list<keyOrMouseEventInfo>& events);

private:
    using Access = StoreDocument::Access;

    // A node looked up for Read must not be changed: the next save would write its old text.
    pugi::xml_node macro(const char* macroIndex, Access access);
    pugi::xml_node event(const char* macroIndex, const char* mark, int flag, Access access);
    int commit();

    std::string path_;
    std::shared_ptr<StoreDocument> doc_;
};

} // namespace dravik
