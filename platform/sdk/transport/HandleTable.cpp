#include "HandleTable.h"

#include <climits>

namespace dravik {

int HandleTable::add(std::unique_ptr<HidConnection> connection, const std::string& path,
                     std::optional<std::string> identity) {
    if (!connection)
        return 0;
    auto entry = std::make_shared<OpenHandle>();
    entry->connection = std::move(connection);
    entry->path = path;
    std::lock_guard<std::mutex> lock(mutex_);
    if (next_ == INT_MAX) // handles are never reused, so the supply can end
        return 0;
    int handle = next_++;
    handles_.emplace(handle, std::move(entry));
    PathState& state = paths_[path];
    ++state.open;
    if (!state.identity && identity)
        state.identity = std::move(identity);
    return handle;
}

std::shared_ptr<OpenHandle> HandleTable::get(int handle) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = handles_.find(handle);
    return it == handles_.end() ? nullptr : it->second;
}

std::shared_ptr<OpenHandle> HandleTable::remove(int handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = handles_.find(handle);
    if (it == handles_.end())
        return nullptr;
    std::shared_ptr<OpenHandle> entry = std::move(it->second);
    handles_.erase(it);
    auto state = paths_.find(entry->path);
    if (state != paths_.end() && --state->second.open <= 0)
        paths_.erase(state);
    return entry;
}

std::optional<std::string> HandleTable::cachedIdentity(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = paths_.find(path);
    return it == paths_.end() ? std::nullopt : it->second.identity;
}

void HandleTable::rememberIdentity(const std::string& path, const std::string& identity) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = paths_.find(path);
    if (it != paths_.end())
        it->second.identity = identity;
}

void HandleTable::forgetIdentity(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = paths_.find(path);
    if (it != paths_.end())
        it->second.identity.reset();
}

int HandleTable::openCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = paths_.find(path);
    return it == paths_.end() ? 0 : it->second.open;
}

std::size_t HandleTable::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return handles_.size();
}

} // namespace dravik
