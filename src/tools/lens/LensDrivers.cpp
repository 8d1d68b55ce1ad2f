/*
 * Sets up the lens distortions and the rectangle they work in, and runs the optical kind itself.
 * For the other kinds a procedure and its amount are chosen once and every path is then refit with
 * them, while the optical kind rewrites a path's segments in place.
 */
#include "LensDrivers.h"

#include "AIErrors.h"
#include "LensProcedures.h"
#include "core/KALDORIX4Globals.h"
#include "tools/common/BezierRefit.h"

namespace {

bool hasNoArea(AIRealPoint size) { return size.h == 0 || size.v == 0; }

}  // namespace

// The rectangle is left, top, right, bottom with v growing upward: centre (100, 100) and size 40
// by 20 give 80, 110, 120, 90.
AIRealRect lensArea_LnT(AIRealPoint c, AIRealPoint areaSize) {
  const double halfWidth = areaSize.h / 2.0, halfHeight = areaSize.v / 2.0;
  return {static_cast<AIReal>(c.h - halfWidth), static_cast<AIReal>(c.v + halfHeight),
          static_cast<AIReal>(c.h + halfWidth), static_cast<AIReal>(c.v - halfHeight)};
}

// The lupe's neutral amount is 1, the other two kinds' is 0.
bool isNeutralLens_LnT(int16_t kind, double fishEyeAmount, double lupeAmount, double twirlAmount) {
  return (kind == kLensFishEye && fishEyeAmount == 0) || (kind == kLensLupe && lupeAmount == 1) ||
         (kind == kLensTwirl && twirlAmount == 0);
}

bool lensDistortion_LnT(int16_t kind, double fishEyeAmount, double lupeAmount, double twirlAmount, int16_t twirlCycle,
                        AIRealPoint areaSize, LensDistortion_LnT* distortion) {
  if (kind == kLensOptical || hasNoArea(areaSize) || isNeutralLens_LnT(kind, fishEyeAmount, lupeAmount, twirlAmount))
    return false;
  *distortion = {kind, transLupeProc_LnT, lupeAmount, 0, areaSize};
  // The lupe is already filled in and stays unless one of these kinds replaces it. A fish eye
  // amount of 0 cannot get here, so its sign alone picks the procedure.
  if (kind == kLensFishEye) {
    distortion->procedure = fishEyeAmount > 0 ? transPositiveFishEyeProc_LnT : transNegativeFishEyeProc_LnT;
    distortion->amount = fishEyeAmount;
  } else if (kind == kLensTwirl) {
    distortion->procedure = twirlCycle == 1 ? transTwirlProc_LnT : transRepTwirlProc_LnT;
    distortion->amount = twirlAmount;
    distortion->cycle = twirlCycle;
  }
  return true;
}

PieceArea lensPieceArea_LnT(AIRealPoint areaSize) {
  const AIRealRect area = lensArea_LnT(g->areaCenter, areaSize);
  // Every point procedure leaves a point outside the lens's rectangle.
  return {area, reachAround(area)};
}

int32_t transformPath_ForOpt_LnT(std::span<AIPathSegment> source, const AIRealPoint* reference, int16_t kind,
                                 AIRealPoint opticalAmount, AIRealPoint areaSize) {
  if (opticalAmount.h == 1 && opticalAmount.v == 1) return 0;
  if (source.size() < 2) return 0;
  // A segment that is refused ends the run with 0, so segments already scaled in the caller's copy
  // are not written to the path.
  if (kind == kLensOptical)
    for (AIPathSegment& segment : source)
      if (transOpticalProc_LnT(reference, &segment, areaSize, opticalAmount)) return 0;
  return static_cast<int32_t>(source.size());
}
