// One path through an area tool's driver on this thread, as a drag step or a
// trace copy refits it: the area's pre-split found, the pieces refit with it
// into g->segmentBuffer, then what follows the refit (taken, then finished). Answers the count to
// write (0: the path left); a host error finding the pre-split fails the test.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "core/KALDORIX4Globals.h"
#include "tools/common/AreaDriverRun.h"
#include "tools/craft/CraftDrivers.h"
#include "tools/lens/LensAreaDriver.h"
#include "tools/rough/RoughDrivers.h"

inline int32_t refitAreaPath(const AreaDriver& driver, std::span<AIPathSegment> source, bool closed) {
  if (!driver.pieces) return 0;
  std::vector<AreaSplit> splits;
  PieceArea area = driver.area;
  area.found = &splits;
  int32_t reaching = 0;
  EXPECT_EQ(findAreaSplits(source, closed, area, splits, &reaching), kNoErr);
  const int32_t count = refitPath(source, closed, g->segmentBuffer, *driver.pieces, area);
  std::vector<AIReal> taken;
  if (count > 0 && driver.take) driver.take(driver.wants ? driver.wants(g->segmentBuffer, count) : 0, taken);
  if (count > 0 && driver.finish) driver.finish(g->segmentBuffer, count, taken);
  return count;
}

// The count refitAreaPath answers for the driver withDriver(run) hands run.
template <class WithDriver>
int32_t countThrough(WithDriver&& withDriver, std::span<AIPathSegment> source, bool closed) {
  int32_t count = 0;
  EXPECT_EQ(withDriver([&](const AreaDriver& driver) {
              count = refitAreaPath(driver, source, closed);
              return kNoErr;
            }),
            kNoErr);
  return count;
}

// The Lens's kinds 0 to 2.
inline int32_t lensPath(std::span<AIPathSegment> source, bool closed, int16_t kind, double fishEyeAmount,
                        double lupeAmount, double twirlAmount, int16_t twirlCycle, AIRealPoint areaSize) {
  const auto withDriver = [&](const auto& run) {
    return transformPath_LnT(run, kind, fishEyeAmount, lupeAmount, twirlAmount, twirlCycle, areaSize);
  };
  return countThrough(withDriver, source, closed);
}

// The Craft record's motion.
inline int32_t craftPath(std::span<AIPathSegment> source, bool closed) {
  return countThrough([](const auto& run) { return transformPath2_CfT(run); }, source, closed);
}

// The Roughening record's cut and moves.
inline int32_t roughPath(std::span<AIPathSegment> source, bool closed) {
  return countThrough([](const auto& run) { return transformPath_RhT(run); }, source, closed);
}
