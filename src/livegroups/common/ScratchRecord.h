// A zeroed record of an effect's size, for one call.
#pragma once
#include <cstddef>
#include <memory>

class ScratchRecord {
 public:
  explicit ScratchRecord(size_t size) : bytes_(new std::max_align_t[size / sizeof(std::max_align_t) + 1]{}) {}
  void* get() { return bytes_.get(); }

 private:
  std::unique_ptr<std::max_align_t[]> bytes_;
};
