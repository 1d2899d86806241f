#include "TestSandbox.h"

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
    return std::remove(path);
}

} // namespace

TestSandbox::TestSandbox() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/corvyn-test-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror("test sandbox");
        return;
    }
    m_root = pattern;
    const struct {
        const char* variable;
        const char* folder;
    } folders[] = {{"HOME", "home"},
                   {"XDG_CONFIG_HOME", "config"},
                   {"XDG_DATA_HOME", "data"},
                   {"XDG_CACHE_HOME", "cache"},
                   {"XDG_STATE_HOME", "state"},
                   {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& f : folders) {
        const std::string path = m_root + "/" + f.folder;
        // XDG_RUNTIME_DIR must be the user's alone, or Qt refuses it.
        if (::mkdir(path.c_str(), 0700) != 0 || ::setenv(f.variable, path.c_str(), 1) != 0) {
            std::perror("test sandbox");
            return;
        }
    }
    m_ok = true;
    for (const char* variable : {"CORVYN_SIM_DIR", "DISPLAY", "WAYLAND_DISPLAY"})
        ::unsetenv(variable);
}

TestSandbox::~TestSandbox() {
    if (!m_root.empty())
        removeTree(m_root);
}

void TestSandbox::removeTree(const std::string& path) {
    ::nftw(path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}
