/*
 * Turns an AreaDriver into the step functions of a path run: splits are found, the path is
 * refitted and its wanted values counted, then the values are taken and applied. Slot k of splits_
 * carries one path's data between these steps, so each relies on the earlier ones having run for
 * the same k.
 */
#include "AreaDriverRun.h"

AreaRefitSteps::AreaRefitSteps(const AreaDriver& driver, AreaSplits& splits) : driver_(driver), splits_(splits) {
  splits_.resize(kRoundPaths);
  // Each captures one pointer: the std::functions keep it without allocating.
  if (driver_.pieces) {
    steps_.before = [this](size_t k, std::span<const AIPathSegment> source, bool closed, int64_t* anchors) {
      AreaPathSplits& path = splits_[k];
      const AIErr err = findAreaSplits(source, closed, driver_.area, path.found, &path.reaching);
      *anchors = path.reaching;
      return err;
    };
  }
  steps_.refit = [this](size_t k, std::span<AIPathSegment> source, bool closed, AIPathSegment* out) {
    const int32_t count = driver_.pieces ? refitPath(source, closed, out, *driver_.pieces, foundIn(k)) : 0;
    // Counted here, where out was just written, so that the host's thread
    // only draws.
    splits_[k].wanted = count > 0 && driver_.wants ? driver_.wants(out, count) : 0;
    return count;
  };
  if (driver_.take)
    steps_.take = [this](size_t k, const AIPathSegment*, int32_t count) {
      std::vector<AIReal>& taken = splits_[k].taken;
      // Cleared even for a count of 0, so a reused slot never keeps the values of an earlier path.
      taken.clear();
      if (count > 0) driver_.take(splits_[k].wanted, taken);
    };
  if (driver_.finish)
    steps_.finish = [this](size_t k, AIPathSegment* out, int32_t count) {
      if (count > 0) driver_.finish(out, count, splits_[k].taken);
    };
}

PieceArea AreaRefitSteps::foundIn(size_t path) const {
  // The copy points into splits_, so it must not outlast that slot's splits.
  PieceArea area = driver_.area;
  area.found = &splits_[path].found;
  area.reaching = splits_[path].reaching;
  return area;
}
