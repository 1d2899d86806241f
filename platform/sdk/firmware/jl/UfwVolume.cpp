#include "UfwVolume.h"

#include "FirmwareFormat.h"
#include "SimFolder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace dravik::jl {

namespace fw = dravik::fw;

namespace {

constexpr int kOk = fw::kJlOk;
constexpr int kDeviceGone = fw::kJlDeviceGone;
constexpr int kWriteFailed = fw::kJlWriteFailed;
constexpr int kNoVerdict = fw::kJlNoVerdict;
constexpr int kNameTaken = fw::kJlNameTaken;

// How long the keyboard may take to check a written image before the write counts as failed.
constexpr auto kVerdictTimeout = std::chrono::seconds(10);

// A volume's folder, itself no link (a link planted among the volumes could lead anywhere).
int openFolder(int place, const std::string& name) {
    return ::openat(place, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

// What sits at `name` in the folder, the name itself looked at rather than where a link leads.
enum class Entry { Missing, Regular, Other };

Entry entryAt(int folder, const char* name) {
    struct stat st;
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Entry::Missing;
    return S_ISREG(st.st_mode) ? Entry::Regular : Entry::Other;
}

bool isOwn(int folder) {
    struct stat st;
    return ::fstat(folder, &st) == 0 && st.st_uid == ::getuid();
}

// The names of the volumes right below an open place, in byte order. In the software keyboard's
// folder only the user's own count, as every other entry there.
std::vector<std::string> volumeNames(int place, bool ownOnly) {
    std::vector<std::string> found;
    // A listing of its own: reading through a duplicate would move the place's shared offset.
    const int listing = ::openat(place, ".", O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    DIR* d = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!d) {
        if (listing >= 0)
            ::close(listing);
        return found;
    }
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.empty() || name[0] == '.')
            continue;
        const Descriptor volume(openFolder(place, name));
        if (volume.valid() && isVolume(volume.get()) && (!ownOnly || isOwn(volume.get())))
            found.push_back(name);
    }
    ::closedir(d);
    std::sort(found.begin(), found.end());
    return found;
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

} // namespace

void Descriptor::reset(int fd) {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

int Descriptor::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

bool Descriptor::close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
}

bool isVolume(int folder) {
    return entryAt(folder, fw::kVolumeMarker) == Entry::Regular;
}

int openVolume(char drive) {
    if (drive < 'A' || drive > 'Z')
        return -1;
    size_t index = static_cast<size_t>(drive - 'A');
    // Whether the letter's volume lies in this place; *volume is then its descriptor, or -1 for a
    // volume that went in the meantime.
    auto inPlace = [&index](int place, bool ownOnly, int* volume) {
        const std::vector<std::string> names = volumeNames(place, ownOnly);
        if (index >= names.size()) {
            index -= names.size();
            return false;
        }
        Descriptor opened(openFolder(place, names[index]));
        *volume = opened.valid() && isVolume(opened.get()) && (!ownOnly || isOwn(opened.get()))
                      ? opened.release()
                      : -1;
        return true;
    };
    int volume = -1;
    dravik::SimFolder::Trust trust = dravik::SimFolder::Trust::Missing;
    // A refusal is written to the log; the folder then holds no volume.
    const Descriptor simVolumes(dravik::SimFolder().openVolumes(&trust));
    if (simVolumes.valid() && inPlace(simVolumes.get(), true, &volume))
        return volume;
    if (const passwd* pw = ::getpwuid(::getuid())) {
        for (const std::string& root :
             {std::string("/media/") + pw->pw_name, std::string("/run/media/") + pw->pw_name}) {
            const Descriptor place(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
            if (place.valid() && inPlace(place.get(), false, &volume))
                return volume;
        }
    }
    return -1;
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

// Writes the container as a new file beside the marker and renames it to the name the keyboard
// reads (the rename replaces whatever has that name, a link included, without following it). A
// leftover ".part" file of a write that broke off is removed (that only drops its name, even when
// it is a second name of some other file); a link, FIFO, folder or device at that name is refused
// and nothing is written.
int writeImage(int volume, const std::vector<uint8_t>& bytes, void (*progress)(int),
               const std::function<void()>& afterLook) {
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
    if (afterLook)
        afterLook();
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

} // namespace dravik::jl
