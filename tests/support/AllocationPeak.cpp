#include "AllocationPeak.h"

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "SanitizerAllocator.h"

namespace {

// Signed: what was allocated before the counting began may be given back.
std::atomic<int64_t> gHeld{0};
std::atomic<int64_t> gPeak{0};

void allocated(size_t bytes) {
  const int64_t now = gHeld.fetch_add(int64_t(bytes), std::memory_order_relaxed) + int64_t(bytes);
  int64_t peak = gPeak.load(std::memory_order_relaxed);
  while (now > peak && !gPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}

void released(size_t bytes) { gHeld.fetch_sub(int64_t(bytes), std::memory_order_relaxed); }

}  // namespace

#ifdef KX_SANITIZER_ALLOCATOR
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
extern "C" size_t __sanitizer_get_allocated_size(const volatile void* p);

namespace {

void countMalloc(const volatile void*, size_t size) { allocated(size); }
// Called before the block is given back, while its size is known.
void countFree(const volatile void* p) {
  if (p) released(__sanitizer_get_allocated_size(p));
}

// Hooks cannot be taken away: installed once, on the first step counted.
void countAllocations() {
  [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(countMalloc, countFree);
}

}  // namespace
#else
// The other forms of new and delete of the C++ library call these.
void* operator new(size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  allocated(malloc_usable_size(p));
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  released(malloc_usable_size(p));
  std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {
void countAllocations() {}
}  // namespace
#endif

AllocationPeak::AllocationPeak() {
  countAllocations();
  base_ = gHeld.load();
  gPeak.store(base_);
}

int64_t AllocationPeak::peak() const { return gPeak.load() - base_; }

int64_t AllocationPeak::held() const { return gHeld.load() - base_; }
