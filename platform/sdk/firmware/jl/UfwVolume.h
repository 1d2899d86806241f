// The update-mode volumes of the ".ufw" route: finding the one a drive letter names, writing an
// image into it and reading the keyboard's verdict. Everything on a volume is reached beneath its
// open folder, never through a link and never by an open that can block.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dravik::jl {

// An open folder or file, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset(int fd = -1);
    // Hands the descriptor over to the caller.
    int release();
    // Closes now, saying whether everything written reached the file.
    bool close();

private:
    int fd_;
};

// The update-mode volume a drive letter names ('A' to 'Z'), opened beneath its place, or -1: the
// software keyboard's volumes first, then the drives mounted under /media/<user> and
// /run/media/<user>, each place's in byte order of their names. The software keyboard's volumes
// are looked at only while its folder and volumes/ keep to the folder rule (SimFolder): a folder
// that does not holds none, and the letters name the mounted drives alone.
int openVolume(char drive);

// Whether the open folder holds the marker file of a keyboard in its update mode.
bool isVolume(int folder);

// The start of a small regular file in the folder; false for anything else at that name.
bool readSmallText(int folder, const char* name, std::string* out);

// Writes the container into the volume under the name the keyboard reads, by way of a file made
// for it; a result code of the library (fw::JlResult). `afterLook` runs between the look at that
// file's name and its creation, where whatever else runs as the user may plant something: a test
// plants it there.
int writeImage(int volume, const std::vector<uint8_t>& bytes, void (*progress)(int),
               const std::function<void()>& afterLook = {});

// The keyboard's verdict on a written image, waited for up to ten seconds.
int awaitVerdict(int volume);

} // namespace dravik::jl
