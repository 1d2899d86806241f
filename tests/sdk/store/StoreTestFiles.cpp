#include "StoreTestFiles.h"

#include "core/TextCopy.h"
#include "store/AtomicFile.h"
#include "store/StoreDocument.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace storetest {

namespace {

void removeTree(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode)) {
        ::chmod(path.c_str(), 0700);
        for (const auto& name : listFolder(path))
            removeTree(path + "/" + name);
        ::rmdir(path.c_str());
    } else {
        ::unlink(path.c_str());
    }
}

} // namespace

void StoreTest::SetUp() {
    const char* base = std::getenv("TMPDIR");
    std::string folder = base && *base ? base : "/tmp";
    if (inMemory_ && ::access("/dev/shm", W_OK | X_OK) == 0)
        folder = "/dev/shm";
    std::string tmpl = folder + "/store-test-XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    ASSERT_NE(::mkdtemp(buf.data()), nullptr);
    dir_ = buf.data();
}

void StoreTest::TearDown() {
    dravik::AtomicFile::setWriteHook(nullptr);
    dravik::StoreDocument::clearCache();
    removeTree(dir_);
}

std::string StoreTest::makeProfileFile(const std::string& name, const std::vector<int>& indices) {
    std::string p = path(name);
    EXPECT_EQ(CDravikXML_CreateXMLFile(p.c_str()), 0);
    for (int i : indices) {
        std::string idx = std::to_string(i), nm = "Profile" + idx;
        EXPECT_EQ(CDravikXML_CreateProFileXmlParentNode(p.c_str(), idx.c_str(), nm.c_str(), 0), 0) << i;
    }
    return p;
}

std::string StoreTest::makeMacroFile(const std::string& name, const std::vector<int>& indices) {
    std::string p = path(name);
    EXPECT_EQ(CDravikXML_CreateXMLFile(p.c_str()), 0);
    for (int i : indices) {
        std::string idx = std::to_string(i), nm = "Macro" + idx;
        EXPECT_EQ(CDravikXML_CreateMacroXmlParentNode(p.c_str(), idx.c_str(), nm.c_str()), 0) << i;
    }
    return p;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::vector<std::string> listFolder(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != "..")
                names.push_back(n);
        }
        ::closedir(d);
    }
    return names;
}

bool isStrictXml(const std::string& bytes) {
    if (!dravik::isValidUtf8(bytes))
        return false;
    for (unsigned char c : bytes)
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return false;
    // Character references to control characters are not XML 1.0 either.
    for (std::size_t i = bytes.find("&#"); i != std::string::npos; i = bytes.find("&#", i + 2)) {
        long v = bytes[i + 2] == 'x' ? std::strtol(bytes.c_str() + i + 3, nullptr, 16)
                                     : std::strtol(bytes.c_str() + i + 2, nullptr, 10);
        if (v < 0x20 && v != '\t' && v != '\n' && v != '\r')
            return false;
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> profileNodes(const std::string& file) {
    std::list<std::pair<std::string, std::string>> nodes;
    CDravikXML_SelectProFileAllNodes(file.c_str(), &nodes);
    return {nodes.begin(), nodes.end()};
}

std::vector<macroNodeInfo> macroNodes(const std::string& file) {
    std::vector<macroNodeInfo> nodes;
    CDravikXML_SelectMacroAllNodes(file.c_str(), &nodes);
    return nodes;
}

keyOrMouseEventInfo makeEvent(const std::string& mark, const std::string& delay, const std::string& type,
                              const std::string& keyCode, const std::string& name,
                              const std::string& explain) {
    keyOrMouseEventInfo e;
    dravik::copyField(e.markNum, mark);
    dravik::copyField(e.delay, delay);
    dravik::copyField(e.type, type);
    dravik::copyField(e.keyCode, keyCode);
    dravik::copyField(e.codeName, name);
    dravik::copyField(e.operateExplain, explain);
    return e;
}

std::vector<std::string> eventSummary(const std::list<keyOrMouseEventInfo>& events) {
    std::vector<std::string> out;
    for (const auto& e : events)
        out.push_back(dravik::fieldText(e.markNum) + ":" + dravik::fieldText(e.operateExplain));
    return out;
}

ssize_t diskFull(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}

std::vector<Write> everyWrite() {
    colorInfoData light{0, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    customLightDataInfo key{};
    dravik::copyField(key.keyCode, "20");
    keyOrMouseEventInfo ev = makeEvent("1", "0", "key", "4", "A", "down");
    return {
        {"create profile",
         [](const char* p) { return CDravikXML_CreateProFileXmlParentNode(p, "2", "P2", 0) == 0; }},
        {"set current", [](const char* p) { return CDravikXML_ModifyXMLFileProfileIndex(p, 1) == 0; }},
        {"delete profile", [](const char* p) { return CDravikXML_DeleteProFileSelectedNode(p, "1") == 0; }},
        {"rename profile", [](const char* p) { return CDravikXML_ModifyProfileNodeInfo(p, "1", "N") == 0; }},
        {"add key",
         [](const char* p) {
             return CDravikXML_AddProFileMacroWithKeyInfoItem(p, "1", "5", "B", "1", "1", "1", "2") == 0;
         }},
        {"delete key",
         [](const char* p) { return CDravikXML_DeleteProFileMacroWithKeyInfoItem(p, "1", "4", "A") == 0; }},
        {"add macro copy",
         [ev](const char* p) { return CDravikXML_AddProFileBindMacroItem(p, "1", {ev}, "1", "M") == 0; }},
        {"delete macro copy",
         [](const char* p) { return CDravikXML_DeleteProFileBindMacroNode(p, "1", "3", "Macro3") == 0; }},
        {"set light in use",
         [](const char* p) { return CDravikXML_ModifyProFileMouseLightUsingIndex(p, "1", 0, 2) == 0; }},
        {"add light",
         [light](const char* p) { return CDravikXML_AddProFileLightInfoItem(p, "1", light) == 0; }},
        {"modify light",
         [light](const char* p) { return CDravikXML_ModifyProFileLightInfoItem(p, "1", 0, 2, light) == 0; }},
        {"light sync",
         [](const char* p) { return CDravikXML_ModifyProFileLightSynchronizeStatus(p, "1", 1) == 0; }},
        {"add custom light",
         [](const char* p) {
             return CDravikXML_AddProFileCustomLightNode(p, "1", "0", "A", "Using", 0) == 0;
         }},
        {"add custom light key",
         [key](const char* p) { return CDravikXML_AddProFileCustomLightDataInfo(p, "1", "0", key) == 0; }},
        {"clear custom light",
         [](const char* p) { return CDravikXML_ClearProFileCustomLightNode(p, "1", "0"); }},
        {"replace custom light keys",
         [key](const char* p) {
             const std::list<customLightDataInfo> keys{key, key};
             return CDravikXML_ReplaceProFileCustomLightDataInfo(p, "1", "0", &keys) == 0;
         }},
        {"custom light state",
         [](const char* p) {
             return CDravikXML_ModifyProFileCustomLightNodeUsingStatus(p, "1", "0", "UnUsing", -1) == 0;
         }},
        {"rename custom light",
         [](const char* p) { return CDravikXML_ModifyProFileCustomLightNodeName(p, "1", "0", "D") == 0; }},
        {"functions",
         [](const char* p) { return CDravikXML_AddProFileFunctionInfo(p, "1", "1", "1", "1", "1") == 0; }},
        {"sleep", [](const char* p) { return CDravikXML_SetProFileIntoSleepTimeInfo(p, "1", 5, 5) == 0; }},
        {"create macro",
         [](const char* p) { return CDravikXML_CreateMacroXmlParentNode(p, "2", "M2") == 0; }},
        {"delete macro", [](const char* p) { return CDravikXML_DeleteMacroNode(p, "1") == 0; }},
        {"rename macro", [](const char* p) { return CDravikXML_ModifyMacroNodeName(p, "1", "Other"); }},
        {"append events",
         [ev](const char* p) { return CDravikXML_AddKeyOrMouseEventItem(p, {ev}, "1") == 0; }},
        {"delete events", [](const char* p) { return CDravikXML_DeleteEventItem(p, "1", "1") == 0; }},
        {"update event", [ev](const char* p) { return CDravikXML_UpdateEventItem(p, "1", "1", 0, ev) == 0; }},
        {"move event",
         [](const char* p) { return CDravikXML_MacroEventItemUpOrDownOperate(p, "1", "2", 1, 0) == 0; }},
        {"replace macro",
         [ev](const char* p) { return CDravikXML_ReplaceMacro(p, "1", nullptr, {ev}) == 0; }},
        {"import",
         [](const char* p) {
             std::string self(p);
             return CDravikXML_ProFileImport(p, self.c_str(), "1");
         }},
    };
}

} // namespace storetest
