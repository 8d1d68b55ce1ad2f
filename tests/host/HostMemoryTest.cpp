#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>

#include "Host.h"
#include "support/SanitizerAllocator.h"
#include "support/TempFolder.h"
#include "support/TestHostOptions.h"

using kxhost::Host;

// A regeneration frees its paths' storage and takes as much again: that
// memory must stay with the process, not be faulted in again each time.
TEST(HostMemory, FreedStorageStaysForTheNextUse) {
#ifdef KX_SANITIZER_ALLOCATOR
  GTEST_SKIP() << "the sanitizer's allocator replaces the C library's";
#else
  TempFolder home;
  Host host(testHostOptions({home.path()}));
  for (const size_t bytes : {size_t(1) << 20, size_t(24) << 20}) {
    SCOPED_TRACE(bytes);
    const size_t mappedBefore = mallinfo2().hblkhd;
    void* block = std::malloc(bytes);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, bytes);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "a block of its own mapping is handed back when freed";
    std::free(block);
    EXPECT_GE(mallinfo2().fordblks, bytes) << "the freed heap was handed back to the system";
  }
#endif
}
