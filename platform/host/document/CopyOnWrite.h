// A value shared between an art object, its duplicates and the undo snapshots
// taken of it, copied only when one of them is changed. Copying the holder
// costs a reference count, whatever the value's size; an empty holder shares
// one empty value and allocates nothing. The document is used from one thread.
#pragma once
#include <cstddef>
#include <memory>
#include <utility>

namespace kxhost::doc {

template <typename T>
class CopyOnWrite {
 public:
  CopyOnWrite() = default;
  explicit CopyOnWrite(T value) : value_(std::make_shared<T>(std::move(value))) {}

  const T& operator*() const { return value_ ? *value_ : empty(); }
  const T* operator->() const { return &**this; }

  // The value to change, of this holder's own: a shared value is copied first.
  T& edit() {
    if (!value_)
      value_ = std::make_shared<T>();
    else if (value_.use_count() > 1)
      value_ = std::make_shared<T>(*value_);
    return *value_;
  }
  // A new value: the shared one is let go without being copied.
  T& replace(T value) {
    if (value_ && value_.use_count() == 1)
      *value_ = std::move(value);
    else
      value_ = std::make_shared<T>(std::move(value));
    return *value_;
  }
  bool sharesWith(const CopyOnWrite& other) const { return value_ && value_ == other.value_; }

  // For the document's memory accounting: the value shared (null for the
  // empty one), how many holders share it and the block that keeps it.
  const void* identity() const { return value_.get(); }
  long holders() const { return value_.use_count(); }
  static constexpr size_t kHolderBytes = sizeof(T) + 2 * sizeof(void*);

 private:
  static const T& empty() {
    static const T none{};
    return none;
  }
  std::shared_ptr<T> value_;
};

}  // namespace kxhost::doc
