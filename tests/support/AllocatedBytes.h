// The bytes the process has taken from its allocator and not given back: the
// measure of what a document holds on to. Under a sanitizer, whose
// allocator replaces the C library's, its own counter.
#pragma once
#include <malloc.h>

#include <cstddef>

#include "SanitizerAllocator.h"

#ifdef KX_SANITIZER_ALLOCATOR
extern "C" size_t __sanitizer_get_current_allocated_bytes();
inline size_t allocatedBytes() { return __sanitizer_get_current_allocated_bytes(); }
#else
inline size_t allocatedBytes() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}
#endif
