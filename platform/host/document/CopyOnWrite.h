// A value shared between an art object, its duplicates and the undo snapshots
// taken of it, copied only when one of them is changed. Copying the holder
// costs a reference count, whatever the value's size; an empty holder shares
// one empty value and allocates nothing. The document is used from one
// thread, so the count is a plain one, kept beside the value.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace kxhost::doc {

template <typename T>
class CopyOnWrite {
 public:
  CopyOnWrite() = default;
  explicit CopyOnWrite(T value) : shared_(new Shared{std::move(value)}) {}
  CopyOnWrite(const CopyOnWrite& other) noexcept : shared_(other.shared_) {
    if (shared_) ++shared_->holders;
  }
  CopyOnWrite(CopyOnWrite&& other) noexcept : shared_(std::exchange(other.shared_, nullptr)) {}
  CopyOnWrite& operator=(const CopyOnWrite& other) noexcept {
    CopyOnWrite(other).swap(*this);
    return *this;
  }
  CopyOnWrite& operator=(CopyOnWrite&& other) noexcept {
    CopyOnWrite(std::move(other)).swap(*this);
    return *this;
  }
  ~CopyOnWrite() { letGo(); }
  void swap(CopyOnWrite& other) noexcept { std::swap(shared_, other.shared_); }

  const T& operator*() const { return shared_ ? shared_->value : empty(); }
  const T* operator->() const { return &**this; }

  // The value to change, of this holder's own: a shared value is copied first.
  T& edit() {
    if (!shared_)
      shared_ = new Shared{};
    else if (shared_->holders > 1)
      own(new Shared{shared_->value});
    else
      shared_->stamp = nextStamp();
    return shared_->value;
  }
  // A new value: the shared one is let go without being copied.
  T& replace(T&& value) {
    if (shared_ && shared_->holders == 1) {
      shared_->value = std::move(value);
      shared_->stamp = nextStamp();
    } else {
      own(new Shared{std::move(value)});
    }
    return shared_->value;
  }
  // Differs whenever the value may differ: each value made or handed out to
  // be changed gets a new one (0 for the empty value), so what was worked out
  // from a value can be kept beside its identity and stamp.
  uint32_t stamp() const { return shared_ ? shared_->stamp : 0; }
  bool sharesWith(const CopyOnWrite& other) const { return shared_ && shared_ == other.shared_; }

  // For the document's memory accounting: the value shared (null for the
  // empty one), how many holders share it and the block that keeps it.
  const void* identity() const { return shared_; }
  long holders() const { return shared_ ? shared_->holders : 0; }
  static constexpr size_t holderBytes() { return sizeof(Shared); }

 private:
  // The stamp takes no room: it fills what the count leaves of a word.
  struct Shared {
    T value;
    uint32_t holders = 1;
    uint32_t stamp = nextStamp();
  };
  static uint32_t nextStamp() {
    static std::atomic<uint32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
  }
  void own(Shared* mine) {
    letGo();
    shared_ = mine;
  }
  void letGo() {
    if (shared_ && --shared_->holders == 0) delete shared_;
    shared_ = nullptr;
  }
  static const T& empty() {
    static const T none{};
    return none;
  }
  Shared* shared_ = nullptr;
};

}  // namespace kxhost::doc
