// Where simulated keyboards are plugged in: one folder holding, per device N, a listening
// socket N.sock and a descriptor N.json. The host path of such a device is "sim:N".
#pragma once

#include <string>
#include <vector>

namespace dravik {

class SimFolder {
public:
    // $CORVYN_SIM_DIR, else $XDG_RUNTIME_DIR/corvyn-sim, else /tmp/corvyn-sim-<uid> (empty
    // variables count as unset).
    static std::string resolve();

    SimFolder();
    explicit SimFolder(std::string dir);

    const std::string& dir() const { return dir_; }
    std::string socketPath(const std::string& name) const;
    std::string descriptorPath(const std::string& name) const;

    // Names of the devices whose descriptor is present, in byte order. Files whose name is
    // not a valid device name (see isValidName) are skipped.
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

private:
    std::string dir_;
};

} // namespace dravik
