// The software keyboard in its second update mode: a "volume" (a folder in the plug-in folder's
// volumes/) that the chip-vendor stand-in library finds, writes a ".ufw" image into, and reads the
// keyboard's verdict from.
#pragma once

#include <string>

namespace simkbd {

class SimUpdateVolume {
public:
    SimUpdateVolume(std::string dir, std::string name);
    ~SimUpdateVolume();
    SimUpdateVolume(const SimUpdateVolume&) = delete;
    SimUpdateVolume& operator=(const SimUpdateVolume&) = delete;

    // The folder with its marker file naming `model`; none, and a line on stderr, where the
    // plug-in folder, its volumes/ or the volume's own folder fails the folder rule.
    bool create(const std::string& model);
    // The folder and everything in it.
    void remove();
    bool exists() const { return exists_; }
    std::string path() const;

    // Whether an image is being written or waits to be taken.
    bool writeSeen() const;

    enum class Verdict { Nothing, Flashed, Failed };
    // Takes a written image when there is one: verifies it (whole, intact, for `model`), writes the
    // verdict file the library waits for, and gives the image's version on success. `failThis`
    // refuses an intact image as a failed write; without `answerWhenTaken` an image taken gets
    // no verdict file.
    Verdict take(const std::string& model, bool failThis, std::string* version, bool answerWhenTaken = true);

private:
    bool usable(bool volumeMayBeMissing) const;
    bool folderStillUsable() const;

    std::string dir_;
    std::string name_;
    bool exists_ = false;
};

} // namespace simkbd
