// Files and paths the stores must survive: damaged or foreign files, odd paths, failing writes.
#include "StoreTestFiles.h"

#include "ForkedCheck.h"

#include "core/TextCopy.h"
#include "store/AtomicFile.h"
#include "store/StoreDocument.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <grp.h>
#include <new>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace storetest;

namespace {

// A valid store whose key item holds elements nested depth levels deep.
std::string nestedInKeyItem(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<n>";
        close += "</n>";
    }
    return "<dravikStore version=\"1\" currentProfile=\"1\"><profile index=\"1\" name=\"P\" flag=\"0\">"
           "<key keyCode=\"4\" keyName=\"A\" type=\"2\" p1=\"1\" p2=\"1\">" +
           open + close + "</key></profile></dravikStore>";
}

// Half of the data goes out, then the disk is full.
ssize_t diskFullHalfWay(int fd, const void* data, size_t size) {
    static thread_local bool wrote = false;
    if (!wrote && size > 1) {
        wrote = true;
        return ::write(fd, data, size / 2);
    }
    wrote = false;
    errno = ENOSPC;
    return -1;
}

// Folder modes do not bind root: under root the check runs in a child process that has become
// nobody first. Its failures are printed by the child and reported here through its exit status.
void asUserBoundByFolderModes(const std::function<void()>& check) {
    if (::geteuid() != 0) {
        check();
        return;
    }
    const int status = forked::run([&] {
        dravik::StoreDocument::clearCache();
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(77);
        check();
    });
    ASSERT_NE(status, -1);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "cannot drop root privileges here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the check as nobody failed (see above)";
}

} // namespace

class StoreFaultTest : public StoreTest {};

TEST_F(StoreFaultTest, DamagedOrForeignFilesReadAsNotFoundAndAreNeverWritten) {
    std::string truncated(kGoodStore, sizeof kGoodStore / 2);
    const std::pair<const char*, std::string> files[] = {
        {"truncated store", truncated},
        {"empty file", ""},
        {"not XML", std::string("\x89PNG\r\n\x1a\n\0\0binary", 16)},
        {"XML of another program", "<?xml version=\"1.0\"?><html><body>hello</body></html>"},
        {"root of the wrong kind", "<customLight><customLed index=\"0\"/></customLight>"},
        {"store without a version", "<dravikStore><profile index=\"1\" name=\"P\"/></dravikStore>"},
        {"store of a newer version",
         "<dravikStore version=\"2\"><profile index=\"1\" name=\"P\"/></dravikStore>"},
        // Writing such a document back indents every level: memory grows with the square of the depth.
        {"elements nested 10000 deep in a key item", nestedInKeyItem(10000)},
        {"store larger than any the program writes",
         "<dravikStore version=\"1\"><profile index=\"1\" name=\"P\"/><!--" + std::string(17u << 20, 'x') +
             "--></dravikStore>"},
    };
    auto writes = everyWrite();
    for (const auto& [what, bytes] : files) {
        std::string p = path("bad.xml");
        writeFile(p, bytes);
        EXPECT_EQ(CDravikXML_CheckStoreFile(p.c_str()), -1) << what;
        EXPECT_EQ(CDravikXML_GetCreateXMLFileProfileIndex(p.c_str()), -1) << what;
        EXPECT_TRUE(profileNodes(p).empty()) << what;
        EXPECT_TRUE(macroNodes(p).empty()) << what;
        EXPECT_FALSE(CDravikXML_IsExistenceSelectProfileNode(p.c_str(), "1")) << what;
        keyOperateInfo r;
        std::memset(&r, 'Z', sizeof r);
        keyOperateInfo before = r;
        EXPECT_EQ(CDravikXML_SelectProFileKeyOperateInfo(p.c_str(), "1", "4", &r), -1) << what;
        EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0) << what;
        profileNodeInfo info;
        std::memset(&info, 'Z', sizeof info);
        EXPECT_FALSE(CDravikXML_SelectProfileNodeInfo(p.c_str(), "1", &info)) << what;
        EXPECT_EQ(info.name[0], '\0') << what;
        std::list<keyOrMouseEventInfo> events;
        EXPECT_FALSE(CDravikXML_SelectAllKeyOrMouseEvent(p.c_str(), "1", &events)) << what;
        EXPECT_EQ(CDravikXML_ProFileMacroWithKeyInfoSelectAll(p.c_str(), "1", "3", "", &events), -1) << what;
        EXPECT_TRUE(events.empty()) << what;
        colorInfoData light{}, lightBefore{};
        EXPECT_FALSE(CDravikXML_SelectProfileColorDataInfo(p.c_str(), "1", 0, 2, &light)) << what;
        EXPECT_EQ(std::memcmp(&light, &lightBefore, sizeof light), 0) << what;
        EXPECT_EQ(CDravikXML_SelectProFileMouseLightTypeUsingIndex(p.c_str(), "1", 0), -1) << what;
        EXPECT_EQ(CDravikXML_GetProFileValueNum(p.c_str(), "1", "2", "x"), 0) << what;
        std::list<customLightNode> customLights;
        std::list<customLightDataInfo> customKeys;
        std::list<std::string> keys;
        EXPECT_EQ(CDravikXML_SelectProFileCustomLightAllNodes(p.c_str(), "1", &customLights), -1) << what;
        EXPECT_EQ(CDravikXML_ProFileCustomLightInfoSelectAll(p.c_str(), "1", "0", &customKeys), -1) << what;
        EXPECT_EQ(CDravikXML_ProFileKeyInfoSelectAll(p.c_str(), "1", &keys), -1) << what;
        EXPECT_TRUE(customLights.empty() && customKeys.empty() && keys.empty()) << what;
        intoSleepTimeInfo sleep{600, 30};
        EXPECT_EQ(CDravikXML_GetProFileIntoSleepTimeInfo(p.c_str(), "1", &sleep), -1) << what;
        EXPECT_EQ(sleep.lightSeconds, 600) << what;
        for (const auto& w : writes)
            EXPECT_FALSE(w.run(p.c_str())) << what << ": " << w.name;
        EXPECT_EQ(readFile(p), bytes) << what;
        EXPECT_EQ(listFolder(dir()).size(), 1u) << what << ": no temporary file left";

        // Only an explicit create replaces it.
        ASSERT_EQ(CDravikXML_CreateXMLFile(p.c_str()), 0) << what;
        EXPECT_EQ(CDravikXML_CheckStoreFile(p.c_str()), 0) << what;
        ::unlink(p.c_str());
    }
}

TEST_F(StoreFaultTest, FailingWriteLeavesTheFileByteIdenticalAndIsReported) {
    for (auto hook : {&diskFull, &diskFullHalfWay}) {
        for (const auto& w : everyWrite()) {
            std::string p = path("store.xml");
            writeFile(p, kGoodStore);
            dravik::StoreDocument::clearCache();
            ASSERT_EQ(profileNodes(p).size(), 1u); // parsed and cached before the failing write
            dravik::AtomicFile::setWriteHook(hook);
            EXPECT_FALSE(w.run(p.c_str())) << w.name;
            dravik::AtomicFile::setWriteHook(nullptr);
            EXPECT_EQ(readFile(p), kGoodStore) << w.name;
            EXPECT_EQ(listFolder(dir()), std::vector<std::string>{"store.xml"}) << w.name;
            // The failed change must not linger in memory either.
            keyOperateInfo r{};
            EXPECT_EQ(CDravikXML_SelectProFileKeyOperateInfo(p.c_str(), "1", "4", &r), 0) << w.name;
            EXPECT_STREQ(r.value, "x") << w.name;
            EXPECT_EQ(macroNodes(p), (std::vector<macroNodeInfo>{{"1", "Macro1"}})) << w.name;
            EXPECT_EQ(profileNodes(p), (std::vector<std::pair<std::string, std::string>>{{"1", "Profile1"}}))
                << w.name;
            // And with the disk back, the same write succeeds.
            EXPECT_TRUE(w.run(p.c_str())) << w.name;
        }
    }
    std::string p = path("store.xml");
    writeFile(p, kGoodStore);
    dravik::AtomicFile::setWriteHook(&diskFull);
    EXPECT_EQ(CDravikXML_CreateXMLFile(p.c_str()), -1);
    EXPECT_TRUE(CDravikXML_ProFileExport(p.c_str(), path("out.xml").c_str(), "1", 0) == false);
    dravik::AtomicFile::setWriteHook(nullptr);
    EXPECT_EQ(readFile(p), kGoodStore);
    EXPECT_FALSE(exists(path("out.xml")));
}

static ssize_t outOfMemory(int, const void*, size_t) {
    throw std::bad_alloc();
}

TEST_F(StoreFaultTest, ExceptionInsideACallBecomesItsFailureValue) {
    for (const auto& w : everyWrite()) {
        std::string p = path("store.xml");
        writeFile(p, kGoodStore);
        dravik::AtomicFile::setWriteHook(&outOfMemory);
        EXPECT_FALSE(w.run(p.c_str())) << w.name;
        dravik::AtomicFile::setWriteHook(nullptr);
        EXPECT_EQ(readFile(p), kGoodStore) << w.name;
        EXPECT_EQ(listFolder(dir()), std::vector<std::string>{"store.xml"}) << w.name;
        EXPECT_EQ(profileNodes(p), (std::vector<std::pair<std::string, std::string>>{{"1", "Profile1"}}))
            << w.name;
    }
    dravik::AtomicFile::setWriteHook(&outOfMemory);
    EXPECT_EQ(CDravikXML_CreateXMLFile(path("new.xml").c_str()), -1);
    dravik::AtomicFile::setWriteHook(nullptr);
    EXPECT_FALSE(exists(path("new.xml")));
}

TEST_F(StoreFaultTest, FolderThatCannotHoldFilesFailsCleanly) {
    std::string plain = path("plain-file");
    writeFile(plain, "not a folder");
    std::string under = plain + "/appMacro.xml"; // ENOTDIR even for root
    EXPECT_EQ(CDravikXML_CheckStoreFile(under.c_str()), 1);
    EXPECT_EQ(CDravikXML_CreateXMLFile(under.c_str()), -1);
    EXPECT_EQ(CDravikXML_CreateXMLFile(path("no/such/folder/a.xml").c_str()), -1);
    std::string p = makeProfileFile("layer.xml", {1});
    EXPECT_FALSE(CDravikXML_ProFileExport(p.c_str(), under.c_str(), "1", 0));
    EXPECT_EQ(readFile(plain), "not a folder");
}

TEST_F(StoreFaultTest, ReadOnlyFolderKeepsItsFilesReadableAndRefusesEveryWrite) {
    // Other users must reach the folder for the unprivileged check under root.
    ASSERT_EQ(::chmod(dir().c_str(), 0755), 0);
    std::string folder = path("read-only");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    std::string p = folder + "/appProfile_Default.xml";
    writeFile(p, kGoodStore);
    ASSERT_EQ(::chmod(p.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    asUserBoundByFolderModes([&] {
        EXPECT_EQ(CDravikXML_CheckStoreFile(p.c_str()), 0);
        for (const auto& w : everyWrite()) {
            EXPECT_FALSE(w.run(p.c_str())) << w.name;
            keyOperateInfo r{};
            EXPECT_EQ(CDravikXML_SelectProFileKeyOperateInfo(p.c_str(), "1", "4", &r), 0) << w.name;
            EXPECT_STREQ(r.value, "x") << w.name << ": the failed change must not linger in memory";
        }
        EXPECT_EQ(CDravikXML_CreateXMLFile(p.c_str()), -1) << "over the existing file";
        EXPECT_EQ(CDravikXML_CreateXMLFile((folder + "/appMacro.xml").c_str()), -1) << "a new file";
        std::string export_ = folder + "/Profile1.xml";
        EXPECT_FALSE(CDravikXML_ProFileExport(p.c_str(), export_.c_str(), "1", 0));
        EXPECT_EQ(profileNodes(p).size(), 1u);
        EXPECT_EQ(macroNodes(p).size(), 1u);
    });
    EXPECT_EQ(readFile(p), kGoodStore);
    EXPECT_EQ(listFolder(folder), std::vector<std::string>{"appProfile_Default.xml"});
}

TEST_F(StoreFaultTest, FileNameNearTheNameLimitIsWritten) {
    // 255 bytes as a relative path: the whole path is accepted, and the temporary file beside it
    // cannot carry the target's name plus a suffix.
    std::string name = std::string(NAME_MAX - 4, 'n') + ".xml";
    char cwd[PATH_MAX];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(::chdir(dir().c_str()), 0);
    EXPECT_EQ(CDravikXML_CreateXMLFile(name.c_str()), 0);
    EXPECT_EQ(CDravikXML_CreateProFileXmlParentNode(name.c_str(), "1", "Profile1", 0), 0);
    EXPECT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(name.c_str(), "1", "4", "A", "1", "1", "1", "3"), 0);
    EXPECT_EQ(profileNodes(name).size(), 1u);
    ASSERT_EQ(::chdir(cwd), 0);
    EXPECT_EQ(listFolder(dir()), std::vector<std::string>{name}) << "no temporary file left";
}

TEST_F(StoreFaultTest, PathsWithSpacesAndNonAsciiWork) {
    std::string folder = path("My Keyboard \xc3\xbc\xe2\x9c\x93");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    std::string latin1Folder = path("caf\xe9 dir"); // a local 8-bit name that is not UTF-8
    ASSERT_EQ(::mkdir(latin1Folder.c_str(), 0700), 0);
    for (const std::string& f : {folder + "/app Profile.xml", latin1Folder + "/appMacro.xml"}) {
        ASSERT_EQ(CDravikXML_CreateXMLFile(f.c_str()), 0) << f;
        ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(f.c_str(), "1", "Profile1", 0), 0);
        ASSERT_EQ(CDravikXML_CreateMacroXmlParentNode(f.c_str(), "1", "Macro1"), 0);
        EXPECT_EQ(profileNodes(f).size(), 1u);
        EXPECT_EQ(macroNodes(f).size(), 1u);
    }
}

TEST_F(StoreFaultTest, APathAsLongAsTheSystemTakesWorksAndALongerOneIsRefusedAndTold) {
    // Build a folder chain so the whole path reaches the length we want.
    const std::size_t longest = DRAVIK_FILE_PATH_SIZE - 1;
    std::string base = dir();
    while (base.size() < longest - 200) {
        base += "/" + std::string(std::min<std::size_t>(200, longest - 200 - base.size()), 'd');
        ASSERT_EQ(::mkdir(base.c_str(), 0700), 0);
    }
    std::string pLongest = base + "/" + std::string(longest - base.size() - 1, 'f');
    std::string pTooLong = pLongest + "g";
    ASSERT_EQ(pLongest.size(), longest);
    EXPECT_EQ(CDravikXML_CreateXMLFile(pTooLong.c_str()), -1);
    EXPECT_EQ(CDravikXML_LastWriteError(), ENAMETOOLONG);
    EXPECT_FALSE(exists(pTooLong));
    EXPECT_FALSE(exists(pTooLong.substr(0, longest))) << "never truncated to a shorter name";
    EXPECT_EQ(CDravikXML_GetCreateXMLFileProfileIndex(pTooLong.c_str()), -1);
    ASSERT_EQ(CDravikXML_CreateXMLFile(pLongest.c_str()), 0);
    EXPECT_EQ(CDravikXML_LastWriteError(), 0);
    EXPECT_EQ(CDravikXML_CreateProFileXmlParentNode(pLongest.c_str(), "1", "P", 0), 0);
    EXPECT_EQ(CDravikXML_CreateProFileXmlParentNode(pTooLong.c_str(), "2", "P", 0), -1);
    EXPECT_FALSE(CDravikXML_ProFileExport(pLongest.c_str(), pTooLong.c_str(), "1", 0));
    EXPECT_EQ(CDravikXML_LastWriteError(), ENAMETOOLONG);
    // The system's own answer where the folder is missing.
    EXPECT_FALSE(CDravikXML_ProFileExport(pLongest.c_str(), (dir() + "/missing/P.xml").c_str(), "1", 0));
    EXPECT_EQ(CDravikXML_LastWriteError(), ENOENT);
}

TEST_F(StoreFaultTest, NullArgumentsFailWithoutCrashing) {
    std::string p = makeProfileFile("layer.xml", {1});
    EXPECT_EQ(CDravikXML_CheckStoreFile(nullptr), 1);
    EXPECT_EQ(CDravikXML_CreateXMLFile(nullptr), -1);
    EXPECT_EQ(CDravikXML_SelectProFileAllNodes(p.c_str(), nullptr), -1);
    EXPECT_EQ(CDravikXML_SelectMacroAllNodes(p.c_str(), nullptr), -1);
    EXPECT_FALSE(CDravikXML_SelectProfileNodeInfo(p.c_str(), "1", nullptr));
    EXPECT_EQ(CDravikXML_SelectProFileKeyOperateInfo(p.c_str(), "1", nullptr, nullptr), -1);
    EXPECT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(p.c_str(), "1", nullptr, nullptr, nullptr, nullptr,
                                                        nullptr, nullptr),
              -1);
    EXPECT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(p.c_str(), "1", "4", nullptr, nullptr, nullptr,
                                                        nullptr, nullptr),
              0)
        << "missing texts are stored empty";
    EXPECT_EQ(CDravikXML_ProFileKeyInfoSelectAll(p.c_str(), nullptr, nullptr), -1);
    EXPECT_FALSE(CDravikXML_SelectAllKeyOrMouseEvent(p.c_str(), nullptr, nullptr));
    EXPECT_EQ(CDravikXML_XmlCustomLightInfoSelectAll(nullptr, "0", nullptr), -1);
    EXPECT_EQ(CDravikXML_GetProFileValueNum(nullptr, "1", "1", "1"), 0);
}

TEST_F(StoreFaultTest, DuplicateAndNonNumericIndicesInAFile) {
    std::string p = path("handmade.xml");
    writeFile(p, R"(<dravikStore version="1" currentProfile="x">
  <profile index="1" name="One"><key keyCode="4" keyName="A" type="2" p1="1" p2="1">first</key></profile>
  <profile index="one" name="Word"/>
  <profile index="1" name="One again"><key keyCode="4" keyName="A" type="2" p1="1" p2="1">second</key></profile>
  <profile index="3" name="Three"/>
</dravikStore>)");
    EXPECT_EQ(profileNodes(p), (std::vector<std::pair<std::string, std::string>>{
                                   {"1", "One"}, {"1", "One again"}, {"3", "Three"}}));
    EXPECT_EQ(CDravikXML_GetCreateXMLFileProfileIndex(p.c_str()), 1);
    keyOperateInfo r{};
    ASSERT_EQ(CDravikXML_SelectProFileKeyOperateInfo(p.c_str(), "1", "4", &r), 0);
    EXPECT_STREQ(r.value, "first");
    EXPECT_EQ(CDravikXML_CreateProFileXmlParentNode(p.c_str(), "1", "Third one", 0), -1);
    EXPECT_FALSE(CDravikXML_IsExistenceSelectProfileNode(p.c_str(), "one"));
    // Deleting profile 1 takes every node of that index, so the reset's create can follow.
    ASSERT_EQ(CDravikXML_DeleteProFileSelectedNode(p.c_str(), "1"), 0);
    ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(p.c_str(), "1", "One", 0), 0);
    EXPECT_EQ(profileNodes(p),
              (std::vector<std::pair<std::string, std::string>>{{"1", "One"}, {"3", "Three"}}));
    EXPECT_NE(readFile(p).find("index=\"one\""), std::string::npos)
        << "a node we cannot address stays as it was";
}

TEST_F(StoreFaultTest, EleventhProfileInAFileBlocksCreateAndImport) {
    std::string body = "<dravikStore version=\"1\">";
    for (int i = 1; i <= 11; ++i)
        body += "<profile index=\"" + std::to_string(i) + "\" name=\"P\"/>";
    body += "</dravikStore>";
    std::string p = path("eleven.xml");
    writeFile(p, body);
    std::string other = makeProfileFile("other.xml", {1});
    EXPECT_EQ(profileNodes(p).size(), 11u);
    EXPECT_EQ(CDravikXML_CreateProFileXmlParentNode(p.c_str(), "12", "P", 0), -1);
    EXPECT_FALSE(CDravikXML_ProFileImport(p.c_str(), other.c_str(), "1"));
    EXPECT_EQ(readFile(p), body);
    // Its profiles can still be read and exported.
    EXPECT_TRUE(CDravikXML_ProFileImport(other.c_str(), p.c_str(), "11"));
    EXPECT_EQ(profileNodes(other).back().first, "2");
}

TEST_F(StoreFaultTest, FileReplacedBehindTheStoreIsReadAgain) {
    std::string p = makeProfileFile("layer.xml", {1});
    EXPECT_EQ(profileNodes(p).size(), 1u);
    // Another writer replaces the file (a new inode, as a rename does).
    std::string replacement = path("replacement.xml");
    writeFile(replacement, "<dravikStore version=\"1\"><profile index=\"4\" name=\"Four\"/>"
                           "<profile index=\"6\" name=\"Six\"/></dravikStore>");
    ASSERT_EQ(::rename(replacement.c_str(), p.c_str()), 0);
    EXPECT_EQ(profileNodes(p),
              (std::vector<std::pair<std::string, std::string>>{{"4", "Four"}, {"6", "Six"}}));
    // Rewritten in place with other content: a different size is noticed too.
    writeFile(p, "garbage");
    EXPECT_EQ(CDravikXML_CheckStoreFile(p.c_str()), -1);
    EXPECT_TRUE(profileNodes(p).empty());
}
