// A named block of the host's allocator, freed when it goes out of scope.
#pragma once
#include <cstddef>

#include "AIErrors.h"
#include "framework/Suites.h"

class HostBlock {
 public:
  HostBlock(size_t size, const char* name) : size_(size) {
    error_ = sAIBlockAlloc->AllocateBlock(size, name, reinterpret_cast<void**>(&data_));
    if (error_) data_ = nullptr;
  }
  ~HostBlock() {
    if (data_) ignoreError(sAIBlockAlloc->DisposeBlock(data_), DropReason::nobodyToAnswer);
  }
  HostBlock(const HostBlock&) = delete;
  HostBlock& operator=(const HostBlock&) = delete;

  // The allocator's code; the block is null when it is not 0.
  [[nodiscard]] AIErr error() const { return error_; }
  char* get() const { return data_; }
  size_t size() const { return size_; }
  // Hands the block to the caller, who frees it.
  char* release() {
    char* data = data_;
    data_ = nullptr;
    return data;
  }

 private:
  char* data_ = nullptr;
  size_t size_;
  AIErr error_;
};
