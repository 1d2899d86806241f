// Whether this program was built with a sanitizer (scripts/sanitize). Such a build holds freed
// memory back in a quarantine and keeps shadow memory beside it, so a bound on a program's
// resident memory measures the sanitizer, not the program; a test that holds one says it skips it.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                                   \
    __has_feature(undefined_behavior_sanitizer)
#define CORVYN_UNDER_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CORVYN_UNDER_SANITIZER 1
#endif

inline bool underSanitizer() {
#ifdef CORVYN_UNDER_SANITIZER
    return true;
#else
    return false;
#endif
}
