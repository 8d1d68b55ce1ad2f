/*
 * Hands out zero-filled heap blocks and keeps each in a map keyed by its address. allocate() adds
 * an entry and dispose() removes it, with bytesInUse_ following the sum of the live sizes;
 * reclaimAll() frees whatever is left.
 */
#include "BlockAllocator.h"

#include <algorithm>
#include <cstdlib>

#include "AIErrors.h"

namespace kxhost {

AIErr BlockAllocator::allocate(size_t size, const char* name, void** block) {
  if (!block) return kBadParameterErr;
  *block = nullptr;
  std::string blockName = name ? name : "";
  // Only one match is erased, so a name queued twice fails two allocations. A null name matches as
  // the empty string.
  auto failing = std::find(failNames_.begin(), failNames_.end(), blockName);
  if (failing != failNames_.end()) {
    failNames_.erase(failing);
    return kOutOfMemoryErr;
  }
  // Comparing with the remainder avoids overflow in a sum. The min() stops the subtraction
  // wrapping when the limit was lowered below current use: limit 100 with 120 in use leaves 0.
  if (size > byteLimit_ - std::min(bytesInUse_, byteLimit_)) return kOutOfMemoryErr;
  // A zero-size request still gets one byte, so it has an address of its own to serve as key.
  void* memory = std::calloc(1, size ? size : 1);
  if (!memory) return kOutOfMemoryErr;
  blocks_[memory] = {blockName, size};
  bytesInUse_ += size;
  ++allocations_;
  *block = memory;
  return kNoErr;
}

AIErr BlockAllocator::dispose(void* block) {
  auto it = blocks_.find(block);
  if (it == blocks_.end()) return kBadParameterErr;
  bytesInUse_ -= it->second.size;
  blocks_.erase(it);
  std::free(block);
  return kNoErr;
}

AIErr BlockAllocator::size(void* block, size_t* size) const {
  const BlockInfo* info = find(block);
  if (!info || !size) return kBadParameterErr;
  *size = info->size;
  return kNoErr;
}

const BlockInfo* BlockAllocator::find(void* block) const {
  auto it = blocks_.find(block);
  return it == blocks_.end() ? nullptr : &it->second;
}

std::vector<BlockInfo> BlockAllocator::live() const {
  std::vector<BlockInfo> out;
  for (const auto& [pointer, info] : blocks_) out.push_back(info);
  return out;
}

void BlockAllocator::markDisposeRefused(void* block) {
  if (auto it = blocks_.find(block); it != blocks_.end()) it->second.disposeRefused = true;
}

std::vector<BlockInfo> BlockAllocator::reclaimAll() {
  // The list is copied before the entries are cleared.
  std::vector<BlockInfo> out = live();
  for (auto& [pointer, info] : blocks_) std::free(pointer);
  blocks_.clear();
  bytesInUse_ = 0;
  return out;
}

}  // namespace kxhost
