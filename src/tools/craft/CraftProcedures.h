// The Craft point procedures, which the Broom shares: a point closer than the
// radius to the brush centre moves with a falloff from the centre (full) to
// the rim (none); a point on or beyond the rim answers
// kOutsideToolAreaStatus and stays. The centre is g->currentPoint while the
// brush follows the cursor (g->centerIsCurrent_f), else g->downPoint.
#pragma once
#include <cmath>
#include <cstdint>

#include "AITypes.h"
#include "tools/common/BezierRefit.h"

// The CraftTransform kinds (Craft and Broom).
enum CraftTransform : int16_t { kCraftMove = 0, kCraftStepMove = 1, kCraftScale = 2, kCraftTwirl = 3 };

AIRealPoint craftCentre_CfT();
// (1 - distance/radius)^e, e = resist from 2 up, else 1. Inline: every
// mapped point of a Craft or Broom step asks for it.
inline double craftFalloff_CfT(double distance, double radius, int16_t resist) {
  const double linear = 1 - distance / radius;
  return resist >= 2 ? std::pow(linear, resist) : linear;
}
// What a run's kind moves by: the whole drag, the last drag step, the
// accumulated scale (h) or twirl angle (h).
AIRealPoint craftOffset_CfT(int16_t kind);

// The Craft record's falloff exponent (0 without a record).
int16_t craftResist_CfT();

// A brush for one step: what every point of it reads from the drag state and
// a tool's record (the centre, the twirl angle, the falloff exponent), taken
// once on the host's thread, so that the workers mapping a step's points read
// no globals. map is the procedure's body over the step (the procedure itself
// called as it is for one that is none of the Craft's own).
struct CraftStep_CfT;
using CraftStepProc KX_NODISCARD = AIErr (*)(AIRealPoint* point, const CraftStep_CfT& step);
struct CraftStep_CfT {
  CraftStepProc map;
  CraftPointProc procedure;
  double radius;
  AIRealPoint offset;
  AIRealPoint centre;
  double twirlAngle;
  int16_t resist;
};
// The step of the procedure with the falloff exponent of either tool's record.
CraftStep_CfT craftStep_CfT(CraftPointProc procedure, double radius, AIRealPoint offset, int16_t resist);

// The procedures' bodies over a step.
[[nodiscard]] AIErr radialMove_CfT(AIRealPoint* point, const CraftStep_CfT& step);
[[nodiscard]] AIErr radialScale_CfT(AIRealPoint* point, const CraftStep_CfT& step);
[[nodiscard]] AIErr twirl_CfT(AIRealPoint* point, const CraftStep_CfT& step);

// Moves by falloff times offset (kinds 0 and 1).
[[nodiscard]] AIErr transRadialProc_CfT(AIRealPoint* point, double radius, AIRealPoint offset);
// Scales about the centre by max(0, 1 + falloff * offset.h) (kind 2).
[[nodiscard]] AIErr transRadialProc2_CfT(AIRealPoint* point, double radius, AIRealPoint offset);
// Turns about the centre by falloff times g->twirlAngle (kind 3).
[[nodiscard]] AIErr transTwirlProc2_CfT(AIRealPoint* point, double radius, AIRealPoint offset);
