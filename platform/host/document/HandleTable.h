// A table of resources behind opaque handles. Like art handles, a handle
// carries its slot and the slot's generation, so a handle of a deleted
// resource is refused even when the slot has been used again.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace kxhost::doc {

template <typename Handle, typename T>
class HandleTable {
 public:
  Handle add(T value) {
    size_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = slots_.size();
      slots_.emplace_back();
    }
    slots_[index].value = std::move(value);
    order_.push_back(index);
    return handleOf(index);
  }
  bool remove(Handle handle) {
    std::optional<size_t> index = find(handle);
    if (!index) return false;
    Slot& slot = slots_[*index];
    slot.value.reset();
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(*index);
    std::erase(order_, *index);
    return true;
  }
  T* get(Handle handle) {
    std::optional<size_t> index = find(handle);
    return index ? &*slots_[*index].value : nullptr;
  }
  const T* get(Handle handle) const { return const_cast<HandleTable*>(this)->get(handle); }
  // In the order of making.
  size_t size() const { return order_.size(); }
  Handle nth(size_t n) const { return handleOf(order_[n]); }
  const T& nthValue(size_t n) const { return *slots_[order_[n]].value; }

 private:
  struct Slot {
    uint32_t generation = 1;
    std::optional<T> value;
  };
  Handle handleOf(size_t index) const {
    uint64_t value = (uint64_t(slots_[index].generation) << 32) | (uint64_t(index) + 1);
    return reinterpret_cast<Handle>(static_cast<uintptr_t>(value));
  }
  std::optional<size_t> find(Handle handle) const {
    uint64_t value = reinterpret_cast<uintptr_t>(handle);
    uint64_t index = value & 0xFFFFFFFFu;
    if (index == 0 || index > slots_.size()) return std::nullopt;
    const Slot& slot = slots_[index - 1];
    if (!slot.value || slot.generation != uint32_t(value >> 32)) return std::nullopt;
    return index - 1;
  }

  std::vector<Slot> slots_;
  std::vector<size_t> free_;
  std::vector<size_t> order_;
};

}  // namespace kxhost::doc
