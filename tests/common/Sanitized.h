#pragma once

// KOLVIK_TEST_SANITIZED is defined in a build under AddressSanitizer or
// ThreadSanitizer (gcc says so by its own macros, clang by __has_feature),
// where the searches run many times slower: the long cases take smaller
// tasks there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KOLVIK_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KOLVIK_TEST_SANITIZED 1
#endif
#endif
