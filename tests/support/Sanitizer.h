#pragma once

// Whether this program was built with a sanitizer that keeps memory of its own beside the program's:
// AddressSanitizer holds freed blocks back in its quarantine and gives every block red zones, the
// others keep shadow memory. The resident memory of such a run says nothing of what the program
// itself holds, so a bound on it is skipped aloud there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CORVYN_TEST_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                                   \
    __has_feature(memory_sanitizer) || __has_feature(hwaddress_sanitizer)
#define CORVYN_TEST_UNDER_SANITIZER 1
#endif
#endif

constexpr bool underSanitizer() {
#ifdef CORVYN_TEST_UNDER_SANITIZER
    return true;
#else
    return false;
#endif
}
