#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// One environment variable set (or, given nullptr, removed) for as long as this lives, then put
// back as it was, removed if it was not there: a test that returns early leaks nothing into the
// tests that run after it in the same program.
class ScopedEnv {
public:
    // Keeps the variable as it is now, to be put back however set() changes it meanwhile.
    explicit ScopedEnv(const char* name) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_saved = old;
    }
    ScopedEnv(const char* name, const char* value) : ScopedEnv(name) { set(value); }
    ScopedEnv(const char* name, const std::string& value) : ScopedEnv(name, value.c_str()) {}
    ~ScopedEnv() { set(m_saved ? m_saved->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void set(const char* value) const {
        if (value)
            ::setenv(m_name.c_str(), value, 1);
        else
            ::unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::optional<std::string> m_saved;
};
