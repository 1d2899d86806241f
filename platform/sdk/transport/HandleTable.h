// The open devices by handle, and the firmware identity of each path that has an open handle.
// The lock covers the table only: a caller takes its handle's shared owner and does its I/O
// unlocked, so workers on different keyboards never wait for each other or for enumeration.
#pragma once

#include "HidConnection.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace dravik {

struct OpenHandle {
    std::unique_ptr<HidConnection> connection;
    std::string path;
    std::atomic<bool> failureLogged{false};
    std::atomic<bool> cutShortLogged{false};
    std::atomic<bool> goneSeen{false};
};

class HandleTable {
public:
    // A new handle (> 0, never handed out before), 0 when none is left. The identity, when
    // given and the path has none cached yet, is kept while any handle to the path is open.
    int add(std::unique_ptr<HidConnection> connection, const std::string& path,
            std::optional<std::string> identity = std::nullopt);
    std::shared_ptr<OpenHandle> get(int handle) const;
    // Takes the handle out of the table; the device is released once no caller holds it.
    std::shared_ptr<OpenHandle> remove(int handle);

    std::optional<std::string> cachedIdentity(const std::string& path) const;
    // Kept only while the path has an open handle: a device closed and plugged back may come
    // back with other firmware.
    void rememberIdentity(const std::string& path, const std::string& identity);
    // A handle found its device gone: whatever comes back at that path may run other firmware,
    // so its identity is read again, even while the dead handle is still open.
    void forgetIdentity(const std::string& path);
    int openCount(const std::string& path) const;
    std::size_t size() const;

private:
    struct PathState {
        int open = 0;
        std::optional<std::string> identity;
    };

    mutable std::mutex mutex_;
    int next_ = 1;
    std::map<int, std::shared_ptr<OpenHandle>> handles_;
    std::map<std::string, PathState> paths_;
};

} // namespace dravik
