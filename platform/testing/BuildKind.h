#pragma once
// What the sanitizers' build changes for a test that measures: its checks make
// the code several times slower, and AddressSanitizer holds freed memory back,
// so a peak of memory says nothing there.

#if defined(__SANITIZE_ADDRESS__)
#define FORM_TESTS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FORM_TESTS_SANITIZED 1
#endif
#endif

#ifdef FORM_TESTS_SANITIZED
inline constexpr bool Sanitized = true;
#else
inline constexpr bool Sanitized = false;
#endif

// A limit of processor time for this build: ten times as long under the
// sanitizers, which still tells a linear handler from a quadratic one.
inline constexpr double TimeLimit(double seconds) { return Sanitized ? 10 * seconds : seconds; }
