// What the host found under a point of the document.
#pragma once
#include "AITypes.h"

enum AIHitType : int16_t {
  kNothingHit = 0,
  kAnchorHit = 1,
  kHandleHit = 2,
  kSegmentHit = 3,  // on the curve between two anchors
  kFillHit = 4,
};

struct AIToolHitData {
  int16_t type;  // AIHitType
  AIArtHandle object;
  // The hit curve ends at this anchor; 0 on a closed path is the closing curve.
  int16_t segment;
  AIRealPoint point;
  AIReal t;  // along the hit curve, 0..1
};
