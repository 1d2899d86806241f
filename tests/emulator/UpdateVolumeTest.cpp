// The software keyboard's update volume keeps to the folder rule the host keeps to: it is offered
// only in a plug-in folder, and a volumes/, that are real folders of the user's own nobody else may
// write to, so a keyboard never shows a volume where the host would refuse to write.
#include "SimUpdateVolume.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

} // namespace

TEST(SimUpdateVolume, IsOfferedOnlyWhereTheFolderRuleHolds) {
    struct Case {
        const char* what;
        // Spoils the plug-in folder `dir` below `base`; true when a volume may be made.
        std::function<void(const std::string& base, const std::string& dir)> spoil;
        bool made;
    } cases[] = {
        {"a private folder", [](const std::string&, const std::string&) {}, true},
        {"the folder open to everyone",
         [](const std::string&, const std::string& dir) { ASSERT_EQ(::chmod(dir.c_str(), 0777), 0); }, false},
        {"volumes/ a link to a folder elsewhere",
         [](const std::string& base, const std::string& dir) {
             ASSERT_EQ(::mkdir((base + "/elsewhere").c_str(), 0700), 0);
             ASSERT_EQ(::symlink((base + "/elsewhere").c_str(), (dir + "/volumes").c_str()), 0);
         },
         false},
        {"volumes/ open to the group",
         [](const std::string&, const std::string& dir) {
             ASSERT_EQ(::mkdir((dir + "/volumes").c_str(), 0770), 0);
             ASSERT_EQ(::chmod((dir + "/volumes").c_str(), 0770), 0);
         },
         false},
        {"the volume's own folder a link",
         [](const std::string& base, const std::string& dir) {
             ASSERT_EQ(::mkdir((base + "/elsewhere").c_str(), 0700), 0);
             ASSERT_EQ(::mkdir((dir + "/volumes").c_str(), 0700), 0);
             ASSERT_EQ(::symlink((base + "/elsewhere").c_str(), (dir + "/volumes/kb").c_str()), 0);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char name[] = "/tmp/simkbd-volume-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        const std::string base = name;
        const std::string dir = base + "/sim";
        ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
        c.spoil(base, dir);
        {
            simkbd::SimUpdateVolume volume(dir, "kb");
            EXPECT_EQ(volume.create("PL215BTRGB"), c.made);
            EXPECT_EQ(volume.exists(), c.made);
            EXPECT_EQ(exists(dir + "/volumes/kb/CVUPDATE.ID"), c.made);
            EXPECT_FALSE(exists(base + "/elsewhere/CVUPDATE.ID")) << "a volume made through a link";
            EXPECT_FALSE(exists(base + "/elsewhere/kb")) << "a volume made through a link";
        }
        EXPECT_EQ(std::system(("rm -rf '" + base + "'").c_str()), 0);
    }
}
