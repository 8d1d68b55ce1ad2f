#include "AreaDriverRun.h"

AreaRefitSteps::AreaRefitSteps(const AreaDriver& driver, AreaSplitSlots& splits, size_t slots)
    : driver_(driver), splits_(splits) {
  splits_.resize(slots);
  // Each captures one pointer: the std::functions keep it without allocating.
  if (driver_.pieces) {
    steps_.before = [this](size_t k, std::span<const AIPathSegment> source, bool closed, int64_t* anchors) {
      int32_t reaching = 0;
      const AIErr err = findAreaSplits(source, closed, driver_.area, splits_[k], &reaching);
      *anchors = reaching;
      return err;
    };
    steps_.refitRange = [this](size_t k, std::span<const AIPathSegment> source, int32_t first, int32_t last,
                               AIPathSegment* out, int32_t* lastStart) {
      return refitPieceRange(source, first, last, out, *driver_.pieces, foundIn(k), lastStart);
    };
  }
  steps_.refit = [this](size_t k, std::span<AIPathSegment> source, bool closed, AIPathSegment* out) {
    return driver_.pieces ? refitPath(source, closed, out, *driver_.pieces, foundIn(k)) : 0;
  };
  if (driver_.after)
    steps_.after = [this](AIPathSegment* out, int32_t count, int32_t) {
      return count > 0 ? driver_.after(out, count) : count;
    };
}

PieceArea AreaRefitSteps::foundIn(size_t slot) const {
  PieceArea area = driver_.area;
  area.found = &splits_[slot];
  return area;
}

AIErr refitAreaPaths(std::span<const AIArtHandle> arts, std::span<const RefitSlot> slots, const AreaDriver& driver,
                     AreaSplitSlots& splits, bool* written, bool selects) {
  const AreaRefitSteps steps(driver, splits, slots.size());
  return refitPathRounds(arts, slots, steps.steps(), written, selects);
}
