// A fresh software-keyboard folder for one test: created under the temporary directory, named
// by CORVYN_SIM_DIR while the object lives, removed with its contents afterwards.
#pragma once

#include <optional>
#include <string>

namespace corvyn::test {

class ScopedSimDir {
public:
    ScopedSimDir();
    ~ScopedSimDir();
    ScopedSimDir(const ScopedSimDir&) = delete;
    ScopedSimDir& operator=(const ScopedSimDir&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::optional<std::string> saved_; // CORVYN_SIM_DIR before, put back afterwards
};

} // namespace corvyn::test
