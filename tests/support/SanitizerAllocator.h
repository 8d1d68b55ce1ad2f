// Whether a sanitizer's allocator stands in for the C library's, so that the
// library's own settings and counters say nothing of the process. gcc marks
// a sanitized build with __SANITIZE_*__, clang only through __has_feature.
#pragma once

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KX_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KX_SANITIZER_ALLOCATOR 1
#endif
#endif
