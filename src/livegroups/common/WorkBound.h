// The bound on the work of one run, shared by every generator, effect run and
// trace: the anchors the run makes (copies times the anchors they copy). A run
// that would pass it makes nothing and answers the host's out-of-memory error.
#pragma once
#include <atomic>
#include <cstdint>

#include "AIArt.h"

inline constexpr double kMaxAnchorsPerRegeneration = 10'000'000;

// Paths count their anchors, groups and compound paths what they hold, any
// other art one.
[[nodiscard]] AIErr countAnchors(AIArtHandle art, int64_t& anchors);
// kOutOfMemoryErr when copies of art holding these anchors would pass the
// bound; a count of 0 or less, or NaN, makes nothing and passes.
[[nodiscard]] AIErr checkWork(double copies, int64_t anchors);
// The same for copies of the source.
[[nodiscard]] AIErr checkWorkBound(double copies, AIArtHandle source);
// The same for copies of every art of the source chain that starts at copy.
[[nodiscard]] AIErr checkChainWorkBound(double copiesPerArt, AIArtHandle copy);

// What one run has made so far, charged before (or as) it is made. Charges
// may come from the worker pool.
class WorkBudget {
 public:
  // kOutOfMemoryErr once the anchors charged, these included, pass the bound;
  // from then on every charge answers it.
  [[nodiscard]] AIErr charge(int64_t anchors);
  // Counts the anchors of art and charges them.
  [[nodiscard]] AIErr chargeArt(AIArtHandle art);
  bool passed() const { return passed_.load(std::memory_order_relaxed); }

 private:
  std::atomic<int64_t> made_{0};
  std::atomic<bool> passed_{false};
};

// Lowers the bound while it lives, so that tests can run its edge on small art.
class ScopedAnchorBound {
 public:
  explicit ScopedAnchorBound(double anchors);
  ~ScopedAnchorBound();
  ScopedAnchorBound(const ScopedAnchorBound&) = delete;
  ScopedAnchorBound& operator=(const ScopedAnchorBound&) = delete;

 private:
  double previous_;
};
