#include "ScopedSimDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace corvyn::test {

ScopedSimDir::ScopedSimDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/corvyn-sim-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    if (const char* before = std::getenv("CORVYN_SIM_DIR"))
        saved_ = before;
    setenv("CORVYN_SIM_DIR", path_.c_str(), 1);
}

ScopedSimDir::~ScopedSimDir() {
    if (saved_)
        setenv("CORVYN_SIM_DIR", saved_->c_str(), 1);
    else
        unsetenv("CORVYN_SIM_DIR");
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace corvyn::test
