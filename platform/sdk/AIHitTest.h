// What the host finds under a point of the document.
#pragma once
#include "AITypes.h"

#define kAIHitTestSuite "AI Hit Test Suite"

enum AIHitType : int16_t {
  kNothingHit = 0,
  kAnchorHit = 1,
  kHandleHit = 2,
  kSegmentHit = 3,  // on the curve between two anchors
  kFillHit = 4,
};

// What a hit test looks for.
enum AIHitRequest : int32_t {
  // The topmost visible, unlocked path whose curve passes within
  // kAIHitTolerance of the point: an anchor there (kAnchorHit), else the
  // nearest point of the curve (kSegmentHit). Containers are searched, plug-in
  // art is not.
  kCurveHitRequest = 6,
};

// Points, in document units.
constexpr AIReal kAIHitTolerance = 2;

struct AIToolHitData {
  int16_t type;  // AIHitType
  AIArtHandle object;
  // The hit curve ends at this anchor; 0 on a closed path is the closing curve.
  // For an anchor hit, that anchor.
  int16_t segment;
  AIRealPoint point;
  AIReal t;  // along the hit curve, 0..1
};

typedef struct _t_AIHitRef* AIHitRef;

struct AIHitTestSuite {
  // Tests the point against art and what it holds, or the whole document when
  // art is null. Only kCurveHitRequest is known (else kBadParameterErr). The
  // hit, also one of nothing, is the caller's to release.
  AIErr (*HitTest)(AIArtHandle art, const AIRealPoint* point, int32_t request, AIHitRef* hit) KX_NODISCARD;
  AIErr (*GetHitData)(AIHitRef hit, AIToolHitData* data) KX_NODISCARD;
  AIErr (*ReleaseHitRef)(AIHitRef hit) KX_NODISCARD;
};
