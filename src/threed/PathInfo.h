// One path of the 3D paths table (the globals' PI): its segments, whether it
// is closed, and its depth once mapped.
#pragma once
#include <cstdint>

#include "AITypes.h"

struct PathInfo {
  int32_t segCount;
  bool closed;
  double depth;  // the largest z of the mapped anchors; -H until known
  AIPathSegment* segs;
};
