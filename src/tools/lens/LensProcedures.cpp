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

// The point in the lens's frame; false when the lens has no width or height
// (it would divide by 0).
bool lensFrame(const AIRealPoint& point, AIRealPoint size, LensPoint* lens) {
  const double h = size.h, v = size.v;
  if (h == 0 || v == 0) return false;
  const AIRealPoint& c = g->areaCenter;
  lens->dh = double(point.h) - c.h;
  lens->dv = (double(point.v) - c.v) * (v != h ? h / v : 1);
  lens->radius = h / 2;
  return true;
}

// Measures r: false when the point lies on or beyond the rim.
bool measuredInLens(LensPoint* lens) {
  if (distance_bounds::surelyNotBelow(lens->dh, lens->dv, lens->radius)) return false;
  lens->r = std::hypot(lens->dh, lens->dv);
  return lens->r < lens->radius;
}

// False when the point lies on or beyond the rim, or the lens has no width or
// height.
bool inLens(const AIRealPoint& point, AIRealPoint size, LensPoint* lens) {
  return lensFrame(point, size, lens) && measuredInLens(lens);
}

// Back from the circular frame: the vertical scaled by V/H.
void place(AIRealPoint* point, AIRealPoint size, double dh, double dv) {
  const AIRealPoint& c = g->areaCenter;
  const double back = size.v != size.h ? double(size.v) / size.h : 1;
  *point = {static_cast<AIReal>(c.h + dh), static_cast<AIReal>(c.v + dv * back)};
}

void placeAtRadius(AIRealPoint* point, AIRealPoint size, const LensPoint& lens, double radius) {
  const double theta = lens.theta();
  place(point, size, radius * std::cos(theta), radius * std::sin(theta));
}

void turn(AIRealPoint* point, AIRealPoint size, const LensPoint& lens, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  place(point, size, lens.dh * c - lens.dv * s, lens.dh * s + lens.dv * c);
}

// The distance of the pole's sphere: a sphere through the rim whose centre
// lies q below the lens plane.
double poleOffset(double radius, double amount) { return radius * (0.5 / amount - 0.5 * amount); }

}  // namespace

AIErr transPositiveFishEyeProc_LnT(AIRealPoint* point, AIRealPoint areaSize, double amount, int16_t) {
  LensPoint lens;
  if (!inLens(*point, areaSize, &lens)) return kOutsideToolAreaStatus;
  const double a = std::min(1.0, amount), big = lens.radius;
  if (a == 0) return kNoErr;
  const double phi = std::atan(lens.r / big);
  double r;
  if (a == 1) {
    r = big * std::sin(2 * phi);
  } else {
    const double q = poleOffset(big, a), l = std::hypot(big, q);
    const double w = std::clamp((big - q) * std::sin(phi) / l, -1.0, 1.0);
    r = l * (std::cos(phi) * w + std::sin(phi) * std::sqrt(1 - w * w));
  }
  placeAtRadius(point, areaSize, lens, r);
  return kNoErr;
}

AIErr transNegativeFishEyeProc_LnT(AIRealPoint* point, AIRealPoint areaSize, double amount, int16_t) {
  LensPoint lens;
  if (!inLens(*point, areaSize, &lens)) return kOutsideToolAreaStatus;
  const double a = std::max(-1.0, amount), big = lens.radius, r = lens.r;
  if (a == 0) return kNoErr;
  double moved;
  if (a == -1) {
    moved = r / (1 + std::sqrt(1 - (r / big) * (r / big)));
  } else {
    const double q = poleOffset(big, a), l = std::hypot(big, q);
    const double s = l > r ? big + l * std::sqrt(1 - (r / l) * (r / l)) : big;
    moved = big * r / (q + s);
  }
  placeAtRadius(point, areaSize, lens, moved);
  return kNoErr;
}

AIErr transLupeProc_LnT(AIRealPoint* point, AIRealPoint areaSize, double amount, int16_t) {
  LensPoint lens;
  if (!lensFrame(*point, areaSize, &lens)) return kOutsideToolAreaStatus;
  const AIRealPoint& c = g->areaCenter;
  const auto scaleBy = [&](double scale) -> AIErr {
    *point = {static_cast<AIReal>(c.h + scale * (double(point->h) - c.h)),
              static_cast<AIReal>(c.v + scale * (double(point->v) - c.v))};
    return kNoErr;
  };
  const double k = amount <= 0 ? 0 : std::sqrt(1 / amount);
  // Well inside R·k (and the rim) the scale does not depend on r: it is not measured.
  if (amount > 0 && lens.surelyWithin(std::min(lens.radius, lens.radius * k))) return scaleBy(1 / k);
  if (!measuredInLens(&lens)) return kOutsideToolAreaStatus;
  if (amount <= 0) return kNoErr;
  return scaleBy(lens.r > lens.radius * k ? lens.radius / lens.r : 1 / k);
}

AIErr transTwirlProc_LnT(AIRealPoint* point, AIRealPoint areaSize, double amount, int16_t) {
  LensPoint lens;
  if (!inLens(*point, areaSize, &lens)) return kOutsideToolAreaStatus;
  turn(point, areaSize, lens, -(1 - lens.r / lens.radius) * amount);
  return kNoErr;
}

AIErr transRepTwirlProc_LnT(AIRealPoint* point, AIRealPoint areaSize, double amount, int16_t cycle) {
  LensPoint lens;
  if (!inLens(*point, areaSize, &lens)) return kOutsideToolAreaStatus;
  const double u = lens.r / lens.radius, half = amount * u / 2;
  double swing = half * std::cos(cycle * kPi * u);
  if (cycle % 2 != 0) swing = -swing;
  turn(point, areaSize, lens, swing - half);
  return kNoErr;
}

AIErr transOpticalProc_LnT(const AIRealPoint* reference, AIPathSegment* segment, AIRealPoint areaSize,
                           AIRealPoint opticalAmount) {
  if (!reference) return kNoErr;
  LensPoint lens;
  if (!inLens(*reference, areaSize, &lens)) return kOutsideToolAreaStatus;
  const double u = lens.r / lens.radius;
  const double sx = std::max(0.0, opticalAmount.h * (1 - u) + u), sy = std::max(0.0, opticalAmount.v * (1 - u) + u);
  for (AIRealPoint* p : {&segment->p, &segment->in, &segment->out})
    *p = {static_cast<AIReal>(reference->h + sx * (double(p->h) - reference->h)),
          static_cast<AIReal>(reference->v + sy * (double(p->v) - reference->v))};
  return kNoErr;
}
