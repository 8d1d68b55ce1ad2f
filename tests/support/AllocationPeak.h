// The most bytes the process held from its allocator at once during a step:
// a count of bytes, never a time. Every allocation and release is counted as
// it happens (AllocationPeak.cpp, which the test binary links: operator new
// and delete replaced over the C library's allocator; under a sanitizer,
// whose allocator stands in for it, the sanitizer's hooks on every allocation).
#pragma once
#include <cstdint>

class AllocationPeak {
 public:
  // Counts from here: what is held now is the step's base.
  AllocationPeak();
  // The most held at once since, over the base.
  int64_t peak() const;
  // What is held now, over the base.
  int64_t held() const;

 private:
  int64_t base_;
};
