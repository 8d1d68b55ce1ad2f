// Named blocks handed to the plug-in. Keeps every live block with its name so
// that the blocks a plug-in did not free can be reported when it is unloaded.
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "AITypes.h"

namespace kxhost {

struct BlockInfo {
  std::string name;
  size_t size;
  // The plug-in asked to free it and an injected failure refused: the host
  // kept it, not the plug-in.
  bool disposeRefused = false;
};

class BlockAllocator {
 public:
  // Past byteLimit bytes in use, allocations fail with the host's memory error.
  void setByteLimit(size_t bytes) { byteLimit_ = bytes; }
  // The next allocation of a block with this name fails (once per call).
  void failNextAllocationNamed(const std::string& name) { failNames_.push_back(name); }

  [[nodiscard]] AIErr allocate(size_t size, const char* name, void** block);
  [[nodiscard]] AIErr dispose(void* block);
  [[nodiscard]] AIErr size(void* block, size_t* size) const;
  // The live block at this address, or null.
  const BlockInfo* find(void* block) const;
  // The plug-in asked to free the block and a failure injected refused it.
  void markDisposeRefused(void* block);

  std::vector<BlockInfo> live() const;
  size_t bytesInUse() const { return bytesInUse_; }
  size_t allocationCount() const { return allocations_; }
  // Frees every live block (the plug-in is gone) and returns what was freed.
  std::vector<BlockInfo> reclaimAll();

 private:
  std::map<void*, BlockInfo> blocks_;
  std::vector<std::string> failNames_;
  size_t byteLimit_ = size_t(1) << 32;
  size_t bytesInUse_ = 0;
  size_t allocations_ = 0;
};

}  // namespace kxhost
