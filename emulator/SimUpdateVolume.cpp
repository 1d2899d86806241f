#include "SimUpdateVolume.h"

#include "FirmwareFormat.h"
#include "SimFolder.h"
#include "SimPlug.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace simkbd {

namespace fw = dravik::fw;

namespace {

// Into a file made here and nowhere else: whatever was planted at the temporary name (a link, a
// FIFO) loses its name and is neither written through nor waited on.
bool writeFileAtomically(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".part";
    ::unlink(tmp.c_str());
    const int fd =
        ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (::close(fd) != 0 || !ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    return ::rename(tmp.c_str(), path.c_str()) == 0;
}

// Only a regular file of a sane size is read: the folder is open to whoever runs as this user.
bool readImage(const std::string& path, std::vector<uint8_t>* out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size > static_cast<off_t>(fw::kUfwMaxPayload + fw::kUfwHeader)) {
        ::close(fd);
        return false;
    }
    out->resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < out->size()) {
        const ssize_t n = ::read(fd, out->data() + done, out->size() - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    return done == out->size();
}

} // namespace

SimUpdateVolume::SimUpdateVolume(std::string dir, std::string name)
    : dir_(std::move(dir)), name_(std::move(name)) {}

SimUpdateVolume::~SimUpdateVolume() {
    remove();
}

std::string SimUpdateVolume::path() const {
    return dravik::SimFolder(dir_).volumesPath() + "/" + name_;
}

bool SimUpdateVolume::usable(bool volumeMayBeMissing) const {
    // The host writes firmware only into volumes of a folder that keeps to the folder rule; a
    // keyboard offers none elsewhere, and its own volume is a private folder of the user's too.
    const dravik::SimFolder::Trust trust = dravik::SimFolder(dir_).ensureVolumes();
    const dravik::SimFolder::Trust own = trust == dravik::SimFolder::Trust::Ok
                                             ? dravik::PrivateFolder::check(path())
                                             : dravik::SimFolder::Trust::Ok;
    if (trust == dravik::SimFolder::Trust::Ok &&
        (own == dravik::SimFolder::Trust::Ok ||
         (volumeMayBeMissing && own == dravik::SimFolder::Trust::Missing)))
        return true;
    const bool folderRefused = trust != dravik::SimFolder::Trust::Ok;
    std::fprintf(stderr, "corvyn-simkbd: no update volume: %s: %s\n",
                 (folderRefused ? dravik::SimFolder(dir_).volumesPath() : path()).c_str(),
                 dravik::SimFolder::describe(folderRefused ? trust : own));
    return false;
}

bool SimUpdateVolume::folderStillUsable() const {
    // Looked at on every step: the refusal is logged once by the folder rule itself.
    dravik::SimFolder::Trust trust = dravik::SimFolder::Trust::Missing;
    const int volumes = dravik::SimFolder(dir_).openVolumes(&trust);
    if (volumes < 0)
        return false;
    ::close(volumes);
    return true;
}

bool SimUpdateVolume::create(const std::string& model) {
    if (!usable(true))
        return false;
    if (::mkdir(path().c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    if (!usable(false))
        return false;
    exists_ = writeFileAtomically(path() + "/" + fw::kVolumeMarker, model + "\n");
    return exists_;
}

void SimUpdateVolume::remove() {
    if (!exists_)
        return;
    const std::string folder = path();
    if (DIR* d = ::opendir(folder.c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n != "." && n != "..")
                ::unlink((folder + "/" + n).c_str());
        }
        ::closedir(d);
    }
    ::rmdir(folder.c_str());
    exists_ = false;
}

bool SimUpdateVolume::writeSeen() const {
    if (!exists_)
        return false;
    struct stat st;
    const std::string image = path() + "/" + fw::kVolumeImage;
    return ::lstat(image.c_str(), &st) == 0 || ::lstat((image + ".part").c_str(), &st) == 0;
}

SimUpdateVolume::Verdict SimUpdateVolume::take(const std::string& model, bool failThis, std::string* version,
                                               bool answerWhenTaken) {
    if (!exists_ || !folderStillUsable())
        return Verdict::Nothing;
    const std::string imagePath = path() + "/" + fw::kVolumeImage;
    struct stat st;
    if (::lstat(imagePath.c_str(), &st) != 0)
        return Verdict::Nothing;
    std::vector<uint8_t> bytes;
    const bool read = readImage(imagePath, &bytes);
    ::unlink(imagePath.c_str());
    fw::UfwImage image;
    int code = 0;
    if (!read || !fw::parseUfw(bytes.data(), bytes.size(), &image, nullptr) || failThis)
        code = -10; // damaged on the way: the old firmware stays
    else if (image.model != model)
        code = -18; // another model's image is never taken
    if (code != 0 || answerWhenTaken)
        writeFileAtomically(path() + "/" + fw::kVolumeResult, std::to_string(code) + "\n");
    if (code != 0)
        return Verdict::Failed;
    if (version)
        *version = image.version;
    return Verdict::Flashed;
}

} // namespace simkbd
