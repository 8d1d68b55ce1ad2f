/*
 * Moves points under a lens: bulge, pinch, magnifier and two twirls, plus the scaling of a segment
 * about a reference point. lensStep_LnT picks the body for a procedure and works out the constants
 * its points share; the body takes the point into a circular frame, finds a new radius, scale or
 * angle from its distance r, and puts the result back on the ellipse. The trans procedures build a
 * step for one point and run the same body. The centre is read from g->areaCenter when the step is
 * built, so it must be set before that.
 */
#include "LensProcedures.h"

#include <algorithm>
#include <cmath>

#include "AIErrors.h"
#include "core/Angles.h"
#include "core/KALDORIX4Globals.h"
#include "tools/common/BezierRefit.h"
#include "tools/common/DistanceBounds.h"

namespace {

// A point in the lens's circular frame.
struct LensPoint {
  double dh, dv;  // from the centre, vertical scaled by H/V
  double r;       // measured only where the answer depends on it
  double radius;  // R

  // Only the fish-eyes place by angle: the others skip its arc tangent.
  double theta() const { return r > 0 ? std::atan2(dv, dh) : 0; }
  bool surelyWithin(double distance) const { return distance_bounds::surelyBelow(dh, dv, distance); }
};

// The point in the lens's frame.
LensPoint lensFrame(const AIRealPoint& point, const LensStep_LnT& step) {
  const AIRealPoint& c = step.centre;
  return {double(point.h) - c.h, (double(point.v) - c.v) * step.stretch, 0, step.radius};
}

// Measures r: false when the point lies on or beyond the rim.
bool measuredInLens(LensPoint* lens) {
  // The bound turns away points that are clearly outside before the costlier hypot; r then stays
  // 0, so it must not be used after a false answer.
  if (distance_bounds::surelyNotBelow(lens->dh, lens->dv, lens->radius)) return false;
  lens->r = std::hypot(lens->dh, lens->dv);
  return lens->r < lens->radius;
}

// False when the point lies on or beyond the rim, or the lens has no width or
// height.
bool inLens(const AIRealPoint& point, const LensStep_LnT& step, LensPoint* lens) {
  if (step.flat) return false;
  *lens = lensFrame(point, step);
  return measuredInLens(lens);
}

// Back from the circular frame: the vertical scaled by V/H.
void place(AIRealPoint* point, const LensStep_LnT& step, double dh, double dv) {
  const AIRealPoint& c = step.centre;
  *point = {static_cast<AIReal>(c.h + dh), static_cast<AIReal>(c.v + dv * step.back)};
}

void placeAtRadius(AIRealPoint* point, const LensStep_LnT& step, const LensPoint& lens, double radius) {
  const double theta = lens.theta();
  place(point, step, radius * std::cos(theta), radius * std::sin(theta));
}

void turn(AIRealPoint* point, const LensStep_LnT& step, const LensPoint& lens, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  place(point, step, lens.dh * c - lens.dv * s, lens.dh * s + lens.dv * c);
}

// The distance of the pole's sphere: a sphere through the rim whose centre
// lies q below the lens plane.
double poleOffset(double radius, double amount) { return radius * (0.5 / amount - 0.5 * amount); }

// The bodies run for every point of a step: each is flattened, the frame
// and the placing inlined into it.
[[nodiscard]] [[gnu::flatten]] AIErr positiveFishEye(AIRealPoint* point, const LensStep_LnT& step) {
  LensPoint lens;
  if (!inLens(*point, step, &lens)) return kOutsideToolAreaStatus;
  const double a = std::min(1.0, step.amount), big = lens.radius;
  // poleOffset divides by the amount, so 0 must leave here; the rim test has already run, so a
  // point outside is still reported as outside.
  if (a == 0) return kNoErr;
  const double phi = std::atan(lens.r / big);
  double r;
  if (a == 1) {
    // Here the sphere's centre lies in the lens plane: r = R/2 gives tan phi = 0.5 and sin(2 phi)
    // = 0.8, so the point moves to 0.8 R.
    r = big * std::sin(2 * phi);
  } else {
    // For a = 0.5, q is 0.75 R and l, the sphere's radius, is 1.25 R; lengths near the centre then
    // grow by 1 + a = 1.5.
    const double q = poleOffset(big, a), l = std::hypot(big, q);
    // A ray leaves a point R below the lens plane at the angle phi and meets the sphere; by the
    // sine rule w is the sine of the angle between ray and sphere radius there. The clamp keeps
    // the root below from a negative argument.
    const double w = std::clamp((big - q) * std::sin(phi) / l, -1.0, 1.0);
    r = l * (std::cos(phi) * w + std::sin(phi) * std::sqrt(1 - w * w));
  }
  placeAtRadius(point, step, lens, r);
  return kNoErr;
}

[[nodiscard]] [[gnu::flatten]] AIErr negativeFishEye(AIRealPoint* point, const LensStep_LnT& step) {
  LensPoint lens;
  if (!inLens(*point, step, &lens)) return kOutsideToolAreaStatus;
  const double a = std::max(-1.0, step.amount), big = lens.radius, r = lens.r;
  if (a == 0) return kNoErr;
  double moved;
  if (a == -1) {
    // The general formula with q = 0 and l = R: r = 0.8 R gives 0.8 R / 1.6 = 0.5 R, and r near R
    // stays near R.
    moved = r / (1 + std::sqrt(1 - (r / big) * (r / big)));
  } else {
    const double q = poleOffset(big, a), l = std::hypot(big, q);
    // A negative amount makes q negative. With a = -0.5 it is -0.75 R and l is 1.25 R, so q + s is
    // 1.5 R at the centre and R at the rim, which therefore stays.
    const double s = l > r ? big + l * std::sqrt(1 - (r / l) * (r / l)) : big;
    moved = big * r / (q + s);
  }
  placeAtRadius(point, step, lens, moved);
  return kNoErr;
}

[[nodiscard]] [[gnu::flatten]] AIErr lupe(AIRealPoint* point, const LensStep_LnT& step) {
  if (step.flat) return kOutsideToolAreaStatus;
  LensPoint lens = lensFrame(*point, step);
  const AIRealPoint& c = step.centre;
  const auto scaleBy = [&](double scale) -> AIErr {
    *point = {static_cast<AIReal>(c.h + scale * (double(point->h) - c.h)),
              static_cast<AIReal>(c.v + scale * (double(point->v) - c.v))};
    return kNoErr;
  };
  // Well inside R·k (and the rim) the scale does not depend on r: it is not measured.
  if (step.amount > 0 && lens.surelyWithin(step.lupeInner)) return scaleBy(step.lupeScale);
  if (!measuredInLens(&lens)) return kOutsideToolAreaStatus;
  if (step.amount <= 0) return kNoErr;
  // With amount 4, k is 0.5 and the scale 2: r = 0.4 R goes to 0.8 R, while r = 0.8 R lies in the
  // outer ring, takes the scale 1.25 and lands on the rim.
  return scaleBy(lens.r > lens.radius * step.lupeK ? lens.radius / lens.r : step.lupeScale);
}

[[nodiscard]] [[gnu::flatten]] AIErr twirl(AIRealPoint* point, const LensStep_LnT& step) {
  LensPoint lens;
  if (!inLens(*point, step, &lens)) return kOutsideToolAreaStatus;
  turn(point, step, lens, -(1 - lens.r / lens.radius) * step.amount);
  return kNoErr;
}

[[nodiscard]] [[gnu::flatten]] AIErr repeatedTwirl(AIRealPoint* point, const LensStep_LnT& step) {
  LensPoint lens;
  if (!inLens(*point, step, &lens)) return kOutsideToolAreaStatus;
  const double u = lens.r / lens.radius, half = step.amount * u / 2;
  double swing = half * std::cos(step.cycle * kPi * u);
  // At the rim the cosine is -1 for an odd cycle; the change of sign makes swing equal half there,
  // so that the angle swing - half ends at 0 for odd and even cycles alike.
  if (step.cycle % 2 != 0) swing = -swing;
  turn(point, step, lens, swing - half);
  return kNoErr;
}

[[nodiscard]] AIErr otherProcedure(AIRealPoint* point, const LensStep_LnT& step) {
  return step.procedure(point, step.areaSize, step.amount, step.cycle);
}

}  // namespace

LensStep_LnT lensStep_LnT(LensPointProc procedure, AIRealPoint areaSize, double amount, int16_t cycle) {
  LensStep_LnT step{otherProcedure, procedure, areaSize, g->areaCenter, amount, cycle, true, 1, 1, 0, 0, 0, 0};
  if (procedure == transPositiveFishEyeProc_LnT) step.map = positiveFishEye;
  if (procedure == transNegativeFishEyeProc_LnT) step.map = negativeFishEye;
  if (procedure == transLupeProc_LnT) step.map = lupe;
  if (procedure == transTwirlProc_LnT) step.map = twirl;
  if (procedure == transRepTwirlProc_LnT) step.map = repeatedTwirl;
  const double h = areaSize.h, v = areaSize.v;
  // Leaves flat set and the divisions below unreached.
  if (h == 0 || v == 0) return step;
  step.flat = false;
  step.stretch = v != h ? h / v : 1;
  step.back = areaSize.v != areaSize.h ? double(areaSize.v) / areaSize.h : 1;
  step.radius = h / 2;
  if (step.map == lupe) {
    step.lupeK = amount <= 0 ? 0 : std::sqrt(1 / amount);
    step.lupeScale = amount <= 0 ? 0 : 1 / step.lupeK;
    step.lupeInner = std::min(step.radius, step.radius * step.lupeK);
  }
  return step;
}

AIErr transPositiveFishEyeProc_LnT(AIRealPoint* point, AIRealPoint areaSize, double amount, int16_t cycle) {
  return positiveFishEye(point, lensStep_LnT(transPositiveFishEyeProc_LnT, areaSize, amount, cycle));
}

AIErr transNegativeFishEyeProc_LnT(AIRealPoint* point, AIRealPoint areaSize, double amount, int16_t cycle) {
  return negativeFishEye(point, lensStep_LnT(transNegativeFishEyeProc_LnT, areaSize, amount, cycle));
}

AIErr transLupeProc_LnT(AIRealPoint* point, AIRealPoint areaSize, double amount, int16_t cycle) {
  return lupe(point, lensStep_LnT(transLupeProc_LnT, areaSize, amount, cycle));
}

AIErr transTwirlProc_LnT(AIRealPoint* point, AIRealPoint areaSize, double amount, int16_t cycle) {
  return twirl(point, lensStep_LnT(transTwirlProc_LnT, areaSize, amount, cycle));
}

AIErr transRepTwirlProc_LnT(AIRealPoint* point, AIRealPoint areaSize, double amount, int16_t cycle) {
  return repeatedTwirl(point, lensStep_LnT(transRepTwirlProc_LnT, areaSize, amount, cycle));
}

AIErr transOpticalProc_LnT(const AIRealPoint* reference, AIPathSegment* segment, AIRealPoint areaSize,
                           AIRealPoint opticalAmount) {
  if (!reference) return kNoErr;
  LensPoint lens;
  if (!inLens(*reference, lensStep_LnT(nullptr, areaSize, 0, 0), &lens)) return kOutsideToolAreaStatus;
  const double u = lens.r / lens.radius;
  // With an amount of 0.1 and the reference halfway to the rim the factor is 0.1 * 0.5 + 0.5 =
  // 0.55. It depends on the reference alone, so segments that share a reference are scaled alike;
  // the bound at 0 keeps a negative amount from mirroring them.
  const double sx = std::max(0.0, opticalAmount.h * (1 - u) + u), sy = std::max(0.0, opticalAmount.v * (1 - u) + u);
  for (AIRealPoint* p : {&segment->p, &segment->in, &segment->out})
    *p = {static_cast<AIReal>(reference->h + sx * (double(p->h) - reference->h)),
          static_cast<AIReal>(reference->v + sy * (double(p->v) - reference->v))};
  return kNoErr;
}
