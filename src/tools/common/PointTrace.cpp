/*
 * Collects drag points in a host-allocated array: restart empties it and sets the point that
 * sample measures from, while sample and append add entries through makeRoom, which swaps in a
 * larger block when needed.
 */
#include "PointTrace.h"

#include <algorithm>

#include "core/HostBlock.h"
#include "core/PathHelpers.h"
#include "framework/Suites.h"

namespace {

constexpr int32_t kFirstCapacity = 501;
constexpr int32_t kGrowth = 100;

}  // namespace

void PointTrace::restart(AIRealPoint downPoint) {
  release();
  gPrvEndPoint = downPoint;
}

void PointTrace::release() {
  if (gTraceBuff) sAIBlockAlloc->DisposeBlock(gTraceBuff);
  gTraceBuff = nullptr;
  gTraceCount = 0;
  gCurrTraceBuffBlockSize = 0;
}

AIErr PointTrace::makeRoom(int32_t entries) {
  if (gCurrTraceBuffBlockSize - gTraceCount >= entries) return kNoErr;
  const bool first = gTraceBuff == nullptr;
  // Capacities run 501, 601, 701 and so on; one step covers the at most 2 entries asked for.
  const int32_t capacity = first ? kFirstCapacity : gCurrTraceBuffBlockSize + kGrowth;
  HostBlock block(sizeof(AIRealPoint) * size_t(capacity), first ? "g buffer for trace" : "g buffer2 for trace");
  if (AIErr err = block.error()) return err;
  auto* grown = reinterpret_cast<AIRealPoint*>(block.release());
  if (gTraceBuff) {
    std::copy_n(gTraceBuff, gTraceCount, grown);
    sAIBlockAlloc->DisposeBlock(gTraceBuff);
  }
  gTraceBuff = grown;
  gCurrTraceBuffBlockSize = capacity;
  return kNoErr;
}

AIErr PointTrace::append(AIRealPoint point) {
  if (AIErr err = makeRoom(1)) return err;
  gTraceBuff[gTraceCount++] = point;
  return kNoErr;
}

AIErr PointTrace::sample(AIRealPoint current, AIRealPoint downPoint, double leave, bool startsAtDown) {
  // Between restarts gPrvEndPoint moves only with a stored sample, so small moves add up: with
  // leave 10, h going 0, 6, 12 stores 12.
  if (areNearRealPoints(&current, &gPrvEndPoint, leave)) return kNoErr;
  const bool withDown = startsAtDown && gTraceCount == 0;
  // Room for both entries is made first, so a failure cannot leave downPoint stored alone.
  if (AIErr err = makeRoom(withDown ? 2 : 1)) return err;
  if (withDown) gTraceBuff[gTraceCount++] = downPoint;
  gTraceBuff[gTraceCount++] = current;
  gPrvEndPoint = current;
  return kNoErr;
}
