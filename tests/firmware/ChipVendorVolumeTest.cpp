// The chip-vendor library against update volumes of the test's own: the software keyboard's volumes
// are used only while its folder keeps to the folder rule, and an image is written only into a file
// made for it, whatever is planted at its name in the meantime.
#include "DChipVendorLibrary.h"
#include "FirmwareFormat.h"
#include "UfwVolume.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fw = dravik::fw;

namespace {

// "Another user" is faked by giving the folder away, which only root may do.
constexpr uid_t kOtherUser = 65534;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// A software keyboard's folder holding one keyboard in its update mode, the folder the library
// looks in (CORVYN_SIM_DIR), all removed with it.
class SimFolderWithVolume {
public:
    SimFolderWithVolume() {
        if (const char* before = std::getenv("CORVYN_SIM_DIR"))
            saved_ = before;
        char name[] = "/tmp/corvyn-volumes-XXXXXX";
        base_ = ::mkdtemp(name) ? name : "";
        dir_ = base_ + "/sim";
        ::mkdir(dir_.c_str(), 0700);
        ::mkdir(volumes().c_str(), 0700);
        ::mkdir(volume().c_str(), 0700);
        writeFile(volume() + "/" + fw::kVolumeMarker, "PL215BTRGB\n");
        ::setenv("CORVYN_SIM_DIR", dir_.c_str(), 1);
    }
    ~SimFolderWithVolume() {
        if (saved_)
            ::setenv("CORVYN_SIM_DIR", saved_->c_str(), 1);
        else
            ::unsetenv("CORVYN_SIM_DIR");
        const std::string quoted = "'" + base_ + "'";
        if (!base_.empty() && std::system(("chmod -R u+rwx " + quoted + "; rm -rf " + quoted).c_str()) != 0)
            std::fprintf(stderr, "could not remove %s\n", base_.c_str());
    }
    const std::string& base() const { return base_; }
    const std::string& dir() const { return dir_; }
    std::string volumes() const { return dir_ + "/volumes"; }
    std::string volume() const { return volumes() + "/KB"; }

private:
    std::string base_;
    std::string dir_;
    std::optional<std::string> saved_; // CORVYN_SIM_DIR before, put back afterwards
};

std::vector<uint8_t> image() {
    return fw::buildUfw("PL215BTRGB", "V1.1", std::vector<uint8_t>(10000, 0x5A));
}

} // namespace

// A software keyboard's folder that another user owns, that others may write to, or that is a link,
// and a volumes/ that is any of these, is passed over with a line in the log: nothing is written
// there, and it holds no drive, so the upgrade neither reports success nor refuses the drives of
// real keyboards. Mended, the same volume is found again, so each case shows the rule and not a
// broken fixture.
TEST(ChipVendorVolumes, AFolderThatFailsTheRuleIsNeitherUsedNorReportedAsUpdated) {
    const DChipVendorLibrary::EntryPoints jl = DChipVendorLibrary::load({QStringLiteral(CORVYN_JL_LIBRARY)});
    ASSERT_TRUE(jl.complete());
    const std::vector<uint8_t> bytes = image();
    ASSERT_EQ(jl.JL_loadUfwData(bytes.data(), int(bytes.size())), 0);

    struct Case {
        const char* what;
        bool needsRoot;
        // Spoils the folder; mends it again.
        std::function<void(const SimFolderWithVolume&)> spoil;
        std::function<void(const SimFolderWithVolume&)> mend;
    } cases[] = {
        {"the folder another user's, mode 0777", true,
         [](const SimFolderWithVolume& f) {
             ASSERT_EQ(::chown(f.dir().c_str(), kOtherUser, kOtherUser), 0);
             ASSERT_EQ(::chmod(f.dir().c_str(), 0777), 0);
         },
         [](const SimFolderWithVolume& f) {
             ASSERT_EQ(::chown(f.dir().c_str(), ::getuid(), ::getgid()), 0);
             ASSERT_EQ(::chmod(f.dir().c_str(), 0700), 0);
         }},
        {"the folder another user's, mode 0700", true,
         [](const SimFolderWithVolume& f) { ASSERT_EQ(::chown(f.dir().c_str(), kOtherUser, kOtherUser), 0); },
         [](const SimFolderWithVolume& f) {
             ASSERT_EQ(::chown(f.dir().c_str(), ::getuid(), ::getgid()), 0);
         }},
        {"the folder open to everyone", false,
         [](const SimFolderWithVolume& f) { ASSERT_EQ(::chmod(f.dir().c_str(), 0777), 0); },
         [](const SimFolderWithVolume& f) { ASSERT_EQ(::chmod(f.dir().c_str(), 0700), 0); }},
        {"a link in the folder's place", false,
         [](const SimFolderWithVolume& f) {
             const std::string link = f.base() + "/link";
             ASSERT_EQ(::symlink(f.dir().c_str(), link.c_str()), 0);
             ::setenv("CORVYN_SIM_DIR", link.c_str(), 1);
         },
         [](const SimFolderWithVolume& f) {
             ::unlink((f.base() + "/link").c_str());
             ::setenv("CORVYN_SIM_DIR", f.dir().c_str(), 1);
         }},
        {"volumes/ a link to a folder elsewhere", false,
         [](const SimFolderWithVolume& f) {
             ASSERT_EQ(::rename(f.volumes().c_str(), (f.base() + "/elsewhere").c_str()), 0);
             ASSERT_EQ(::symlink((f.base() + "/elsewhere").c_str(), f.volumes().c_str()), 0);
         },
         [](const SimFolderWithVolume& f) {
             ASSERT_EQ(::unlink(f.volumes().c_str()), 0);
             ASSERT_EQ(::rename((f.base() + "/elsewhere").c_str(), f.volumes().c_str()), 0);
         }},
        {"volumes/ another user's", true,
         [](const SimFolderWithVolume& f) {
             ASSERT_EQ(::chown(f.volumes().c_str(), kOtherUser, kOtherUser), 0);
         },
         [](const SimFolderWithVolume& f) {
             ASSERT_EQ(::chown(f.volumes().c_str(), ::getuid(), ::getgid()), 0);
         }},
        {"volumes/ open to the group", false,
         [](const SimFolderWithVolume& f) { ASSERT_EQ(::chmod(f.volumes().c_str(), 0770), 0); },
         [](const SimFolderWithVolume& f) { ASSERT_EQ(::chmod(f.volumes().c_str(), 0700), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::getuid() != 0) {
            std::printf("[ SKIPPED  ] %s: needs root to give the folder away\n", c.what);
            continue;
        }
        SimFolderWithVolume folder;
        char model[16] = {};
        char version[8] = {};
        ASSERT_EQ(jl.JL_queryDevicePidVid('A', model, 16, version, 8), 0)
            << "the fixture's volume is not seen";

        c.spoil(folder);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        testing::internal::CaptureStderr();
        // Anybody may make the folder first in a shared /tmp: its volumes are unseen, never a
        // refusal of every drive, so a keyboard whose drive is still mounting is waited for.
        std::string probed;
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            probed += std::to_string(jl.JL_queryDevicePidVid(letter, model, 16, version, 8)) + " ";
        const int upgraded = jl.JL_upgradeDevice('A', 1, 1, nullptr);
        const std::string log = testing::internal::GetCapturedStderr();
        std::string noDrive;
        for (int i = 0; i < 26; ++i)
            noDrive += "-5 ";
        EXPECT_EQ(probed, noDrive);
        EXPECT_EQ(upgraded, fw::kJlDeviceGone);
        EXPECT_NE(log.find("update volumes refused"), std::string::npos) << log;
        c.mend(folder);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        for (const char* name : {fw::kVolumeImage, "FIRMWARE.UFW.part"})
            EXPECT_FALSE(exists(folder.volume() + "/" + name)) << name << " was written";
        EXPECT_EQ(jl.JL_queryDevicePidVid('A', model, 16, version, 8), 0) << "the mended folder is not used";
    }
}

// Whatever else runs as the user may plant something at the image's temporary name between the
// library's look at that name and its create. The create then fails rather than opening what was
// planted: nothing is written through a link, into a second name of another file, into a FIFO or
// into a file someone else made.
TEST(ChipVendorVolumes, WhatIsPlantedBetweenTheLookAndTheCreateIsNeverWritten) {
    SimFolderWithVolume folder;
    const std::string victim = folder.base() + "/victim.txt";
    const std::string precious = "the user's own words\n";
    const std::string part = folder.volume() + "/FIRMWARE.UFW.part";
    struct Case {
        const char* what;
        std::function<int()> plant;
    } cases[] = {
        {"a link to a file outside", [&] { return ::symlink(victim.c_str(), part.c_str()); }},
        {"a second name of a file outside", [&] { return ::link(victim.c_str(), part.c_str()); }},
        {"a FIFO", [&] { return ::mkfifo(part.c_str(), 0600); }},
        {"a file of someone else's making",
         [&] {
             writeFile(part, precious);
             return 0;
         }},
    };
    const std::vector<uint8_t> bytes = image();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(victim, precious);
        const dravik::jl::Descriptor volume(
            ::open(folder.volume().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        ASSERT_TRUE(volume.valid());
        int planted = -1;
        const int result = dravik::jl::writeImage(volume.get(), bytes, nullptr, [&] { planted = c.plant(); });
        ASSERT_EQ(planted, 0) << "the plant failed";
        EXPECT_EQ(result, fw::kJlNameTaken);
        EXPECT_EQ(readFile(victim), precious);
        EXPECT_FALSE(exists(folder.volume() + "/" + fw::kVolumeImage)) << "an image was put in place";
        struct stat st;
        if (::lstat(part.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            EXPECT_EQ(readFile(part), precious) << "written into what was planted";
        }
        ::unlink(part.c_str());
    }
    // Nothing planted: the image is written whole under its name.
    const dravik::jl::Descriptor volume(
        ::open(folder.volume().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    ASSERT_EQ(dravik::jl::writeImage(volume.get(), bytes, nullptr), fw::kJlOk);
    EXPECT_EQ(readFile(folder.volume() + "/" + fw::kVolumeImage), std::string(bytes.begin(), bytes.end()));
}
