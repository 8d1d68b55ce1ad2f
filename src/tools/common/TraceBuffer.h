// The entries of a trace: the samples a free trace takes while the tool
// drags, or the points a trace interpolates at mouse-up. One buffer per
// tool's handler file, started at mouse-down and freed at every mouse-up.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "AIErrors.h"
#include "AITypes.h"

// Lens: in a free trace (a, b) is the drag point and (c, d) the area size; in
// an interpolated one a is the lens amount, or (c, d) the optical amounts.
struct LensTraceEntry {
  AIReal a, b, c, d;
};

// Craft and Broom: the drag point, or in h the scale amount or the twirl
// angle; the incremental move also keeps the previous drag point and whether
// the sample lay farther than the leave distance (its copy stays).
struct BrushTraceEntry {
  AIRealPoint point;
  AIRealPoint previous;
  uint8_t flag;
};

// What every buffer shares, whatever its entries (Warp and Wave keep points,
// Roughening one real).
class TraceBufferBase {
 public:
  TraceBufferBase(const TraceBufferBase&) = delete;
  TraceBufferBase& operator=(const TraceBufferBase&) = delete;

  // Point of the previous sample; the mouse-down point at first.
  AIRealPoint gPrvEndPoint{};
  // Twirl angle at the previous sample (Craft and Broom).
  double gPrvAutoAngle = 0;
  int32_t gTraceCount = 0;
  int32_t gCurrTraceBuffBlockSize = 0;  // capacity, in entries

  // Frees the entries and starts anew from the mouse-down point.
  void restart(AIRealPoint downPoint);
  void release();
  // Whether a sample was taken, or the entries made.
  bool exists() const { return gTraceBuff != nullptr; }
  // Farther than leave from the previous sample, in h or v.
  bool isFarFromSample(AIRealPoint current, double leave) const;
  // Room for that many more entries: 501 at first, then a hundred more at a
  // time. An allocation failure answers the host's code and leaves the
  // entries as they were.
  [[nodiscard]] AIErr makeRoom(int32_t entries);

 protected:
  explicit TraceBufferBase(size_t entrySize) : entrySize_(entrySize) {}
  ~TraceBufferBase() = default;

  void* gTraceBuff = nullptr;

 private:
  size_t entrySize_;
};

template <class Entry>
class TraceBuffer : public TraceBufferBase {
  static_assert(std::is_trivially_copyable_v<Entry>);

 public:
  TraceBuffer() : TraceBufferBase(sizeof(Entry)) {}

  Entry& operator[](int32_t k) { return entries()[size_t(k)]; }
  const Entry& operator[](int32_t k) const { return entries()[size_t(k)]; }
  std::span<Entry> entries() const { return {static_cast<Entry*>(gTraceBuff), size_t(gTraceCount)}; }

  // Adds the entries, growing the buffer first when they do not fit.
  [[nodiscard]] AIErr append(std::initializer_list<Entry> added) {
    if (AIErr err = makeRoom(int32_t(added.size()))) return err;
    for (const Entry& e : added) static_cast<Entry*>(gTraceBuff)[gTraceCount++] = e;
    return kNoErr;
  }
};
