/*
 * Lays copies of each source in the chain around a centre taken from that source's own bounds, so
 * several sources give several circles. generateCircle checks the work bound for the whole chain
 * before the first copy is made, then circleAround does one source at a time, all into the same
 * work group.
 */
#include "CircleGenerator.h"

#include "CirclePGLimits.h"
#include "CirclePGParams.h"
#include "core/Angles.h"
#include "core/ArtHelpers.h"
#include "framework/Suites.h"
#include "livegroups/common/CopyTransforms.h"
#include "livegroups/common/NearPiRotation.h"
#include "livegroups/common/SourceChain.h"
#include "livegroups/common/WorkBound.h"

namespace {

// Counts row by row from the upper left, matching the datum names of the action: index 5 gives
// column 5 % 3 = 2 and row 5 / 3 = 1, the middle of the right edge.
AIRealPoint datumPoint(const AIRealRect& b, int32_t index) {
  keepChoice(index, kCircleDatumCount, kCircleDatumCenter);
  const AIReal xs[] = {b.left, AIReal((b.left + b.right) / 2), b.right};
  const AIReal ys[] = {b.top, AIReal((b.top + b.bottom) / 2), b.bottom};
  return {xs[index % 3], ys[index / 3]};
}

[[nodiscard]] AIErr circleAround(AIArtHandle workGroup, AIArtHandle source, const CirclePGParams& p) {
  AIRealRect b{};
  if (AIErr err = sAIArt->GetArtTransformBounds(source, nullptr, kNoStrokeBounds, &b)) return err;
  const AIRealPoint c = {AIReal((b.left + b.right) / 2), AIReal((b.top + b.bottom) / 2)};
  AIRealPoint centre = datumPoint(b, p.originIndex);
  centre.h += p.hrzOffset;
  centre.v += p.vrtOffset;
  // Guards the division below; with no copies the centre mark can still be drawn.
  if (p.copyNum > 0) {
    // 12 copies stand 30 degrees apart, the first at angle 0.
    const double step = 2 * kPi / p.copyNum;
    double a = 0;
    for (int32_t i = 0; i < p.copyNum; ++i, a += step) {
      AIArtHandle copy = nullptr;
      if (AIErr err = sAIArt->DuplicateArt(source, kPlaceInsideOnBottom, workGroup, &copy)) return err;
      const AIErr err = p.keepAngle_f ? circleKeepingAngle(copy, centre, c, a, p.ovalRatio)
                                      : rotateAvoidingMultiplesOfPi(a, [&](double angle, bool rotationOnly) {
                                          // A call marked rotationOnly must not squash the copy,
                                          // so it gets a height ratio of 1.
                                          return turnAbout(copy, centre, angle, 1, rotationOnly ? 1 : p.ovalRatio);
                                        });
      if (err) return err;
    }
  }
  return p.crossHairs_f ? makeCrossHairs(workGroup, centre) : kNoErr;
}

}  // namespace

AIErr generateCircle(const GeneratorArt& art, const void* record) {
  const auto& p = *static_cast<const CirclePGParams*>(record);
  if (AIErr err = checkChainWorkBound(p.copyNum, art.copy)) return err;
  return forEachInChain(art.copy, [&](AIArtHandle source) { return circleAround(art.workGroup, source, p); });
}
