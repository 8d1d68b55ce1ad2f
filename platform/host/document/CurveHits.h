// The host's hit test: which path's curve passes near a point of the document.
#pragma once
#include "AIHitTest.h"
#include "Document.h"

namespace kxhost::doc {

struct CurveHit {
  int16_t type = kNothingHit;  // kNothingHit, kAnchorHit or kSegmentHit
  ArtId path = kNoArt;
  int16_t segment = 0;  // as AIToolHitData's
  AIRealPoint point{0, 0};
  double t = 0;
};

// The topmost visible, unlocked path under within (the whole document when
// kNoArt) whose anchors or curves come within tolerance of point; an anchor
// wins over the curves of the same path.
CurveHit hitCurve(const Document& d, ArtId within, AIRealPoint point, double tolerance);

}  // namespace kxhost::doc
