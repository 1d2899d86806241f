// The chip-vendor upgrade library of the ".ufw" route, ours: it checks a ".ufw" container and
// writes it to a keyboard in its update mode. Such a keyboard shows up as a volume: a folder with
// a marker file, in the software keyboard's plug-in folder (volumes/) or mounted under
// /media/<user> or /run/media/<user>. Drive letters A to Z name those volumes in a stable order.
// Loaded by the program with dlopen; every entry returns 0 for success and never throws.
//
// Whatever else runs as this user can write into the software keyboard's folder, and anybody can
// write to a drive, so any name on a volume may hold a planted link or FIFO. Every file there is
// therefore reached beneath the volume's open folder, never through a link and never by an open
// that can block; the image is only ever written into a file this library has just created.
#include "FirmwareFormat.h"
#include "SimFolder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fw = dravik::fw;

namespace {

// Result codes, in the vendor's style.
constexpr int kOk = fw::kJlOk;
constexpr int kBadArgument = -3;
constexpr int kNotUpdateDevice = -5;
constexpr int kNoImage = -6;
constexpr int kDeviceGone = fw::kJlDeviceGone;
constexpr int kWriteFailed = fw::kJlWriteFailed;
constexpr int kNoVerdict = fw::kJlNoVerdict;
constexpr int kNameTaken = fw::kJlNameTaken;

// How long the keyboard may take to check a written image before the write counts as failed.
constexpr auto kVerdictTimeout = std::chrono::seconds(10);

std::mutex g_lock;
bool g_loaded = false;
fw::UfwImage g_image;

// An open folder or file, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    // Closes now, saying whether everything written reached the file.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// A volume's folder, itself no link (a link planted among the volumes could lead anywhere).
int openFolder(int at, const std::string& path) {
    return ::openat(at, path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

// What sits at `name` in the folder, the name itself looked at rather than where a link leads.
enum class Entry { Missing, Regular, Other };

Entry entryAt(int folder, const char* name) {
    struct stat st;
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Entry::Missing;
    return S_ISREG(st.st_mode) ? Entry::Regular : Entry::Other;
}

bool isVolume(int folder) {
    return entryAt(folder, fw::kVolumeMarker) == Entry::Regular;
}

std::vector<std::string> volumesBelow(const std::string& root) {
    std::vector<std::string> found;
    DIR* d = ::opendir(root.c_str());
    if (!d)
        return found;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.empty() || name[0] == '.')
            continue;
        const Descriptor volume(openFolder(::dirfd(d), name));
        if (volume.valid() && isVolume(volume.get()))
            found.push_back(root + "/" + name);
    }
    ::closedir(d);
    std::sort(found.begin(), found.end());
    return found;
}

// The update-mode volumes in the order the letters name them: the software keyboard's first,
// then mounted ones.
std::vector<std::string> volumes() {
    std::vector<std::string> all = volumesBelow(dravik::SimFolder::resolve() + "/" + fw::kVolumesFolder);
    if (const passwd* pw = ::getpwuid(::getuid())) {
        for (const std::string& root :
             {std::string("/media/") + pw->pw_name, std::string("/run/media/") + pw->pw_name}) {
            const auto more = volumesBelow(root);
            all.insert(all.end(), more.begin(), more.end());
        }
    }
    return all;
}

std::string volumeFor(char drive) {
    if (drive < 'A' || drive > 'Z')
        return {};
    const auto all = volumes();
    const size_t index = static_cast<size_t>(drive - 'A');
    return index < all.size() ? all[index] : std::string();
}

// The start of a small regular file in the folder; false for anything else at that name. The open
// neither follows a link nor waits for a FIFO's writer.
bool readSmallText(int folder, const char* name, std::string* out) {
    const Descriptor f(::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat st;
    if (!f.valid() || ::fstat(f.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    char buf[64] = {};
    ssize_t n;
    do {
        n = ::read(f.get(), buf, sizeof buf - 1);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        return false;
    std::string text(buf, static_cast<size_t>(n));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    *out = text;
    return true;
}

void copyText(const std::string& text, char* out, int size, bool terminate) {
    if (!out || size <= 0)
        return;
    std::memset(out, 0, static_cast<size_t>(size));
    const size_t room = terminate ? static_cast<size_t>(size) - 1 : static_cast<size_t>(size);
    std::memcpy(out, text.data(), std::min(room, text.size()));
}

bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Writes the container as a new file beside the marker and renames it to the name the keyboard
// reads (the rename replaces whatever has that name, a link included, without following it). A
// leftover ".part" file of a write that broke off is removed (that only drops its name, even when
// it is a second name of some other file); a link, FIFO, folder or device at that name is refused
// and nothing is written.
int writeImage(int volume, const std::vector<uint8_t>& bytes, void (*progress)(int)) {
    const std::string target = fw::kVolumeImage;
    const std::string part = target + ".part";
    ::unlinkat(volume, fw::kVolumeResult, 0);
    switch (entryAt(volume, part.c_str())) {
    case Entry::Other:
        return kNameTaken;
    case Entry::Regular:
        ::unlinkat(volume, part.c_str(), 0);
        break;
    case Entry::Missing:
        break;
    }
    // O_EXCL: whatever got there since the look above makes the create fail rather than be used.
    const int created =
        ::openat(volume, part.c_str(),
                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (created < 0) {
        if (errno == EEXIST || errno == ELOOP)
            return kNameTaken;
        return isVolume(volume) ? kWriteFailed : kDeviceGone;
    }
    Descriptor f(created);
    // A volume that went away mid-write still takes the bytes into a file nobody will read: the
    // marker tells.
    auto failed = [&] {
        f.reset();
        ::unlinkat(volume, part.c_str(), 0);
        return isVolume(volume) ? kWriteFailed : kDeviceGone;
    };
    constexpr size_t kChunk = 4096;
    int shown = -1;
    for (size_t done = 0; done < bytes.size();) {
        const size_t n = std::min(kChunk, bytes.size() - done);
        if (!writeAll(f.get(), bytes.data() + done, n))
            return failed();
        done += n;
        // The last percent waits for the keyboard's verdict.
        const int percent = static_cast<int>(done * 99 / bytes.size());
        if (progress && percent != shown) {
            shown = percent;
            progress(percent);
        }
        if (!isVolume(volume))
            return failed();
    }
    if (!f.close() || ::renameat(volume, part.c_str(), volume, target.c_str()) != 0)
        return failed();
    return kOk;
}

int awaitVerdict(int volume) {
    const auto deadline = std::chrono::steady_clock::now() + kVerdictTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        std::string text;
        if (readSmallText(volume, fw::kVolumeResult, &text)) {
            char* end = nullptr;
            const long code = std::strtol(text.c_str(), &end, 10);
            return (end && end != text.c_str()) ? static_cast<int>(code) : kNoVerdict;
        }
        if (!isVolume(volume))
            return kDeviceGone;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return kNoVerdict;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int JL_loadUfwData(const unsigned char* data, int size) {
    try {
        if (!data || size <= 0)
            return kBadArgument;
        fw::UfwImage image;
        if (!fw::parseUfw(data, static_cast<size_t>(size), &image, nullptr))
            return kNoImage;
        std::lock_guard<std::mutex> lock(g_lock);
        g_image = std::move(image);
        g_loaded = true;
        return kOk;
    } catch (...) {
        return kWriteFailed;
    }
}

__attribute__((visibility("default"))) int JL_getUfwCrc(uint16_t* crc16, uint32_t* crc32) {
    try {
        std::lock_guard<std::mutex> lock(g_lock);
        if (!g_loaded)
            return kNoImage;
        if (crc16)
            *crc16 = g_image.crc16;
        if (crc32)
            *crc32 = g_image.crc32;
        return kOk;
    } catch (...) {
        return kNoImage;
    }
}

__attribute__((visibility("default"))) int JL_getUfwPidVid(char* name, int nameSize, char* version,
                                                           int versionSize) {
    try {
        std::lock_guard<std::mutex> lock(g_lock);
        if (!g_loaded)
            return kNoImage;
        copyText(g_image.model, name, nameSize, true);
        copyText(g_image.version, version, versionSize, false);
        return kOk;
    } catch (...) {
        return kNoImage;
    }
}

__attribute__((visibility("default"))) int JL_queryDevicePidVid(char drive, char* pidVid, int pidVidSize,
                                                                char* version, int versionSize) {
    try {
        if (drive < 'A' || drive > 'Z')
            return kBadArgument;
        const std::string volume = volumeFor(drive);
        if (volume.empty())
            return kNotUpdateDevice;
        const Descriptor folder(openFolder(AT_FDCWD, volume));
        std::string model;
        if (!folder.valid() || !readSmallText(folder.get(), fw::kVolumeMarker, &model))
            return kNotUpdateDevice;
        copyText(model, pidVid, pidVidSize, true);
        copyText(std::string(), version, versionSize, true);
        return kOk;
    } catch (...) {
        return kNotUpdateDevice;
    }
}

__attribute__((visibility("default"))) int JL_upgradeDevice(char drive, int, int, void (*progress)(int)) {
    try {
        std::vector<uint8_t> bytes;
        {
            std::lock_guard<std::mutex> lock(g_lock);
            if (!g_loaded)
                return kNoImage;
            bytes = fw::buildUfw(g_image.model, g_image.version, g_image.payload);
        }
        const std::string volume = volumeFor(drive);
        if (volume.empty())
            return kDeviceGone;
        const Descriptor folder(openFolder(AT_FDCWD, volume));
        if (!folder.valid() || !isVolume(folder.get()))
            return kDeviceGone;
        const int written = writeImage(folder.get(), bytes, progress);
        if (written != kOk)
            return written;
        const int verdict = awaitVerdict(folder.get());
        if (verdict == kOk && progress)
            progress(100);
        return verdict;
    } catch (...) {
        return kWriteFailed;
    }
}

} // extern "C"
