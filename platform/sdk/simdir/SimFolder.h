// Where simulated keyboards are plugged in: one folder holding, per device N, a listening
// socket N.sock and a descriptor N.json. The host path of such a device is "sim:N".
//
// A keyboard in its update mode shows up as a volume: a folder N in the folder's volumes/.
//
// Whoever can write to the folder can plug keyboards the program then talks to, or take a firmware
// image written for one, so every path that opens anything in it keeps to one rule: the folder, and
// volumes/ below it, are real folders (not links) of the user's own that no one else may write to,
// and an entry in them that is not the user's is passed over.
#pragma once

#include "PrivateFolder.h"

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace dravik {

class SimFolder {
public:
    // $CORVYN_SIM_DIR, else $XDG_RUNTIME_DIR/corvyn-sim, else /tmp/corvyn-sim-<uid> (empty
    // variables, and relative paths, count as unset).
    static std::string resolve();

    using Trust = PrivateFolder::Trust;

    // Whether the folder may be used; never follows a link at its last step.
    static Trust check(const std::string& dir);
    // Creates the folder where missing, mode 0700 (its missing parents too), then checks it.
    static Trust ensure(const std::string& dir);
    static const char* describe(Trust trust);

    SimFolder();
    explicit SimFolder(std::string dir);

    // check() of this folder; a refusal (not a missing folder) is written to the log once for as long
    // as it lasts. Every look that finds the folder usable is told to the listeners.
    bool isTrusted() const;

    // Someone who gave up on a refused folder (the hot-plug watch) hears when a look at a folder,
    // at every enumeration and every open, finds it usable again: listener(dir), on the thread
    // that looked, so it must only hand the news on. The id removes it again; removal waits for a
    // call under way.
    using UsableListener = std::function<void(const std::string& dir)>;
    static int addUsableListener(UsableListener listener);
    static void removeUsableListener(int id);
    // The entry is of that file type (S_IFSOCK, S_IFREG), no link, and the user's own.
    static bool isOwnEntry(const std::string& path, mode_t type);

    const std::string& dir() const { return dir_; }
    std::string socketPath(const std::string& name) const;
    std::string descriptorPath(const std::string& name) const;
    std::string volumesPath() const;

    // volumes/ opened beneath the open folder, both checked on what was opened: the descriptor, or
    // -1 with *trust saying why (Missing when either is simply not there). A refusal is written to
    // the log once for as long as it lasts.
    int openVolumes(Trust* trust) const;
    // Makes volumes/ (mode 0700) where missing, in a folder that keeps to the rule, then checks both.
    Trust ensureVolumes() const;

    // Names of the devices whose descriptor is present, in byte order; none in a folder that is not
    // trusted. Files whose name is not a valid device name (see isValidName), or that are not regular
    // files of the user's own, are skipped.
    std::vector<std::string> deviceNames() const;

    // "sim:N" for N valid; the name back from such a path, empty for any other path.
    static std::string pathForName(const std::string& name);
    static std::string nameFromPath(const std::string& hidPath);
    static bool isSimPath(const std::string& hidPath);

    // Printable ASCII without '/', not starting with '.', at most 64 bytes: such a path
    // survives the Latin-1 round trip the callers put HID paths through, and its socket path
    // fits a Unix socket address for any sensible folder.
    static bool isValidName(const std::string& name);

    static constexpr const char* kPathPrefix = "sim:";
    static constexpr const char* kVolumesFolder = "volumes";

private:
    std::string dir_;
};

} // namespace dravik
