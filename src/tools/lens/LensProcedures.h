// The Lens point procedures. The lens is the ellipse inscribed in an area of
// areaSize (width H, height V) centred on g->areaCenter; distances are measured
// in the circle of radius R = H/2 that the ellipse becomes when its vertical
// axis is scaled by H/V. A point on or beyond the rim answers
// kOutsideToolAreaStatus and stays where it is, and so does every point of a
// lens without width or height.
#pragma once
#include <cstdint>

#include "AITypes.h"
#include "tools/common/BezierRefit.h"

// A bulge (amount 0..1: 1 magnifies the centre twice) or a pinch (amount
// -1..0: -1 halves the centre); the rim stays.
[[nodiscard]] AIErr transPositiveFishEyeProc_LnT(AIRealPoint* point, AIRealPoint areaSize, double amount, int16_t cycle);
[[nodiscard]] AIErr transNegativeFishEyeProc_LnT(AIRealPoint* point, AIRealPoint areaSize, double amount, int16_t cycle);
// Magnifies the area amount times inside R / sqrt(amount) and presses the
// ring outside it onto the rim.
[[nodiscard]] AIErr transLupeProc_LnT(AIRealPoint* point, AIRealPoint areaSize, double amount, int16_t cycle);
// Turns the centre by -amount radians, the rim not at all.
[[nodiscard]] AIErr transTwirlProc_LnT(AIRealPoint* point, AIRealPoint areaSize, double amount, int16_t cycle);
// Swings cycle half-waves between the centre and the rim, both kept.
[[nodiscard]] AIErr transRepTwirlProc_LnT(AIRealPoint* point, AIRealPoint areaSize, double amount, int16_t cycle);

// Scales the segment's anchor and handles about reference by the optical
// amounts at the lens centre, easing to 1 at the rim. A null reference does
// nothing; a reference on or beyond the rim answers kOutsideToolAreaStatus.
[[nodiscard]] AIErr transOpticalProc_LnT(const AIRealPoint* reference, AIPathSegment* segment, AIRealPoint areaSize,
                           AIRealPoint opticalAmount);

// A lens for one step: its centre (g->areaCenter, taken once on the host's
// thread, so that the workers mapping a step's points read no globals) and
// the constants of its size and amount that every point shares, worked out
// once by the same expressions each procedure works out for one point, so
// that a point moves to the same bits either way. map is the procedure's body
// over the step (the procedure itself called as it is for one that is none
// of the Lens's own).
struct LensStep_LnT;
using LensStepProc KX_NODISCARD = AIErr (*)(AIRealPoint* point, const LensStep_LnT& step);
struct LensStep_LnT {
  LensStepProc map;
  LensPointProc procedure;
  AIRealPoint areaSize;
  AIRealPoint centre;
  double amount;
  int16_t cycle;
  bool flat;       // no width or height: every point stays
  double stretch;  // into the circular frame: H/V
  double back;     // out of it: V/H
  double radius;   // R
  // The lupe's: k = sqrt(1 / amount) (0 for no amount), the scale 1/k within
  // R·k, and the bound min(R, R·k) well within which the scale needs no r.
  double lupeK, lupeScale, lupeInner;
};
// The step of the procedure.
LensStep_LnT lensStep_LnT(LensPointProc procedure, AIRealPoint areaSize, double amount, int16_t cycle);
