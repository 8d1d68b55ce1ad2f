/*
 * Moves, scales or turns a point by an amount that fades with its distance from the brush centre.
 * craftStep_CfT gathers the centre, the amounts and the exponent into a value, and the three
 * bodies read nothing but that value and the point. The three-argument procedures at the end build
 * a fresh step from the globals for each call, so they belong on the thread that may read g.
 */
#include "CraftProcedures.h"

#include <algorithm>
#include <cmath>

#include "AIErrors.h"
#include "CraftToolParams.h"
#include "core/KALDORIX4Globals.h"
#include "tools/common/BezierRefit.h"
#include "tools/common/DistanceBounds.h"

namespace {

// The point's distance from the centre, false on or beyond the rim (and for
// a brush without radius).
bool inBrush(const AIRealPoint& point, double radius, const AIRealPoint& centre, double* distance) {
  const double dh = double(point.h) - centre.h, dv = double(point.v) - centre.v;
  // A point ruled out here is spared the hypot; the exact comparison below decides the rest.
  if (distance_bounds::surelyNotBelow(dh, dv, radius)) return false;
  *distance = std::hypot(dh, dv);
  // Strictly below, so the falloff's base 1 - distance/radius stays positive, and a zero radius is
  // refused before anything divides by it.
  return *distance < radius;
}

// A procedure from elsewhere gets only the point, the radius and the offset: the step's centre,
// twirl angle and exponent do not reach it.
AIErr otherProcedure(AIRealPoint* point, const CraftStep_CfT& step) {
  return step.procedure(point, step.radius, step.offset);
}

}  // namespace

int16_t craftResist_CfT() { return gCfTpp ? gCfTpp->resist : 0; }

AIRealPoint craftCentre_CfT() { return g->centerIsCurrent_f ? g->currentPoint : g->downPoint; }

AIRealPoint craftOffset_CfT(int16_t kind) {
  switch (kind) {
    case kCraftMove:
      return {g->currentPoint.h - g->downPoint.h, g->currentPoint.v - g->downPoint.v};
    case kCraftStepMove:
      return {g->currentPoint.h - g->lastPoint.h, g->currentPoint.v - g->lastPoint.v};
    case kCraftScale:
      return {static_cast<AIReal>(g->scaleAmount), 0};
    case kCraftTwirl:
      return {static_cast<AIReal>(g->twirlAngle), 0};
    default:
      // An unknown kind moves by nothing; craftMotion_CfT gives it the plain move, so points
      // inside the brush keep their place.
      return {0, 0};
  }
}

CraftStep_CfT craftStep_CfT(CraftPointProc procedure, double radius, AIRealPoint offset, int16_t resist) {
  // The step starts with the general call; a procedure recognised below gets its own body instead,
  // which reads the step and no globals.
  CraftStep_CfT step{otherProcedure, procedure, radius, offset, craftCentre_CfT(), g->twirlAngle, resist};
  if (procedure == transRadialProc_CfT) step.map = radialMove_CfT;
  if (procedure == transRadialProc2_CfT) step.map = radialScale_CfT;
  if (procedure == transTwirlProc2_CfT) step.map = twirl_CfT;
  return step;
}

// The bodies run for every point of a drag step: each is flattened, the
// distance and the falloff inlined into it.
[[gnu::flatten]] AIErr radialMove_CfT(AIRealPoint* point, const CraftStep_CfT& step) {
  double distance;
  if (!inBrush(*point, step.radius, step.centre, &distance)) return kOutsideToolAreaStatus;
  // With radius 100, distance 50 and exponent 2, f is 0.5 squared, 0.25: an offset of 40 moves the
  // point by 10.
  const double f = craftFalloff_CfT(distance, step.radius, step.resist);
  *point = {static_cast<AIReal>(point->h + f * step.offset.h), static_cast<AIReal>(point->v + f * step.offset.v)};
  return kNoErr;
}

[[gnu::flatten]] AIErr radialScale_CfT(AIRealPoint* point, const CraftStep_CfT& step) {
  const AIRealPoint z = step.centre;
  double distance;
  if (!inBrush(*point, step.radius, z, &distance)) return kOutsideToolAreaStatus;
  // Held at 0 so that a strong shrink stops at the centre and does not mirror the point: falloff
  // 0.75 with offset.h -2 gives 1 - 1.5 = -0.5, taken as 0.
  const double s = std::max(0.0, 1 + craftFalloff_CfT(distance, step.radius, step.resist) * step.offset.h);
  *point = {static_cast<AIReal>(z.h + s * (double(point->h) - z.h)),
            static_cast<AIReal>(z.v + s * (double(point->v) - z.v))};
  return kNoErr;
}

[[gnu::flatten]] AIErr twirl_CfT(AIRealPoint* point, const CraftStep_CfT& step) {
  const AIRealPoint z = step.centre;
  double distance;
  if (!inBrush(*point, step.radius, z, &distance)) return kOutsideToolAreaStatus;
  // The angle comes from step.twirlAngle; the offset is not read. Halfway to the rim with a linear
  // falloff, a point turns by half of it.
  const double angle = craftFalloff_CfT(distance, step.radius, step.resist) * step.twirlAngle;
  const double c = std::cos(angle), s = std::sin(angle);
  const double x = double(point->h) - z.h, y = double(point->v) - z.v;
  *point = {static_cast<AIReal>(z.h + x * c - y * s), static_cast<AIReal>(z.v + x * s + y * c)};
  return kNoErr;
}

AIErr transRadialProc_CfT(AIRealPoint* point, double radius, AIRealPoint offset) {
  return radialMove_CfT(point, craftStep_CfT(transRadialProc_CfT, radius, offset, craftResist_CfT()));
}

AIErr transRadialProc2_CfT(AIRealPoint* point, double radius, AIRealPoint offset) {
  return radialScale_CfT(point, craftStep_CfT(transRadialProc2_CfT, radius, offset, craftResist_CfT()));
}

AIErr transTwirlProc2_CfT(AIRealPoint* point, double radius, AIRealPoint offset) {
  return twirl_CfT(point, craftStep_CfT(transTwirlProc2_CfT, radius, offset, craftResist_CfT()));
}
