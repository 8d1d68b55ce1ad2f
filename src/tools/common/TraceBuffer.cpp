/*
 * Keeps a growing host block of equal-sized entries, along with the previous sample's point and
 * angle. A restart empties it, appends go through makeRoom, and a second release finds nothing to
 * free.
 */
#include "TraceBuffer.h"

#include <cstring>

#include "core/HostBlock.h"
#include "core/PathHelpers.h"
#include "framework/Suites.h"

namespace {

constexpr int32_t kFirstCapacity = 501;
constexpr int32_t kGrowth = 100;

}  // namespace

void TraceBufferBase::restart(AIRealPoint downPoint) {
  release();
  gPrvEndPoint = downPoint;
  gPrvAutoAngle = 0;
}

void TraceBufferBase::release() {
  if (gTraceBuff) ignoreError(sAIBlockAlloc->DisposeBlock(gTraceBuff), DropReason::nobodyToAnswer);
  gTraceBuff = nullptr;
  gTraceCount = 0;
  gCurrTraceBuffBlockSize = 0;
}

bool TraceBufferBase::isFarFromSample(AIRealPoint current, double leave) const {
  return !areNearRealPoints(&current, &gPrvEndPoint, leave);
}

AIErr TraceBufferBase::makeRoom(int32_t entries) {
  if (gCurrTraceBuffBlockSize - gTraceCount >= entries) return kNoErr;
  const bool first = gTraceBuff == nullptr;
  // With 501 of 501 entries used, one more gives a capacity of 601, and 250 more give 801.
  int32_t capacity = first ? kFirstCapacity : gCurrTraceBuffBlockSize;
  while (capacity - gTraceCount < entries) capacity += kGrowth;
  HostBlock block(entrySize_ * size_t(capacity), first ? "g buffer for trace" : "g buffer2 for trace");
  if (AIErr err = block.error()) return err;
  char* grown = block.release();
  AIErr disposed = kNoErr;
  if (gTraceBuff) {
    std::memcpy(grown, gTraceBuff, entrySize_ * size_t(gTraceCount));
    disposed = sAIBlockAlloc->DisposeBlock(gTraceBuff);
  }
  // The new block is adopted even when freeing the old one failed, since the entries already live
  // there; that error is still answered.
  gTraceBuff = grown;
  gCurrTraceBuffBlockSize = capacity;
  return disposed;
}
