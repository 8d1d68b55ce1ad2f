/*
 * Roughens a path near the brush: pieces with an anchor inside the radius around the down point
 * get handles where they have none and ask to be split while too long, and then the anchors are
 * pushed sideways at random. roughStep_RhT gathers the settings the other functions read. For a
 * run of segments the order is fixed: roughDrawsWanted_RhT counts, takeRoughDraws_RhT draws that
 * many numbers, moveRoughAnchors_RhT uses them up; counting after the move could find other
 * anchors in the brush.
 */
#include "RoughDrivers.h"

#include <algorithm>
#include <cmath>

#include "AIErrors.h"
#include "RoughToolParams.h"
#include "core/Angles.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"
#include "tools/common/BezierRefit.h"
#include "tools/common/BrushArea.h"
#include "tools/common/DistanceBounds.h"
#include "tools/common/PieceLoop.h"

namespace {

// The pieces near the brush are cut to at most this many points divided by
// the density amount.
constexpr double kCutLength = 72;

bool samePoint(const AIRealPoint& a, const AIRealPoint& b) { return a.h == b.h && a.v == b.v; }

double distance(const AIRealPoint& a, const AIRealPoint& b) { return std::hypot(double(b.h) - a.h, double(b.v) - a.v); }

// distance(a, b) < bound, measuring it only when it decides.
bool closerThan(const AIRealPoint& a, const AIRealPoint& b, double bound) {
  return distance_bounds::closerThan(double(b.h) - a.h, double(b.v) - a.v, bound);
}

// distance(a, b) > bound, measuring it only when it decides.
bool longerThan(const AIRealPoint& a, const AIRealPoint& b, double bound) {
  const double dh = double(b.h) - a.h, dv = double(b.v) - a.v;
  if (distance_bounds::surelyNotBelow(dh, dv, bound)) return true;
  return !distance_bounds::surelyBelow(dh, dv, bound) && std::hypot(dh, dv) > bound;
}

// The angle of the vector from a to b; that of a null vector is 0.
double angle(const AIRealPoint& a, const AIRealPoint& b) {
  const double dh = double(b.h) - a.h, dv = double(b.v) - a.v;
  return dh == 0 && dv == 0 ? 0 : std::atan2(dv, dh);
}

AIRealPoint along(const AIRealPoint& from, double length, double direction) {
  return {static_cast<AIReal>(from.h + length * std::cos(direction)),
          static_cast<AIReal>(from.v + length * std::sin(direction))};
}

// The random displacement of the anchor across the path, from the number
// drawn for it.
AIRealPoint roughMove(const AIPathSegment& s, double size, AIReal drawn) {
  // A number of 0.5 leaves the anchor alone. With size 10, 0.9 gives 4 and 0.25 gives -2.5, so
  // numbers from 0 to 1 move it by half the size at most.
  const double disp = (double(drawn) - 0.5) * std::abs(size);
  double gamma;
  if (samePoint(s.in, s.p)) {
    // With no handle behind, the one ahead gives the direction, turned a quarter to the left. The
    // next case turns the handle behind the other way, so that both ends of a straight path give
    // the same side.
    gamma = angle(s.p, s.out) + kPi / 2;
    if (gamma > kPi) gamma -= 2 * kPi;
  } else if (samePoint(s.out, s.p)) {
    gamma = angle(s.p, s.in) - kPi / 2;
    if (gamma < -kPi) gamma += 2 * kPi;
  } else {
    // Handles at pi and 0 on a level path average to pi/2, square to it.
    gamma = (angle(s.p, s.in) + angle(s.p, s.out)) / 2;
  }
  // A negative displacement becomes a positive length in the opposite direction; the sign of the
  // half turn keeps gamma within -pi..pi.
  if (disp < 0) gamma += gamma > 0 ? -kPi : kPi;
  return along({0, 0}, std::abs(disp), gamma);
}

bool movesAnchors(const RoughStep_RhT& step) { return step.style == kRoughLine || step.style == kRoughCurve; }

void offsetPoint(AIRealPoint& p, const AIRealPoint& move) {
  p = {static_cast<AIReal>(p.h + move.h), static_cast<AIReal>(p.v + move.v)};
}

}  // namespace

AIErr checkSegmentInArea(AIPathSegment pair[2], const RoughStep_RhT& step, uint8_t check) {
  const double density = std::abs(step.density);
  if (density == 0) return kNoErr;
  AIPathSegment& a = pair[0];
  AIPathSegment& b = pair[1];
  const AIRealPoint down = step.down;
  const double radius = step.radius;
  if (!closerThan(a.p, down, radius) && !closerThan(b.p, down, radius)) return kNoErr;
  // Copies of the points as they came, since b.in is aimed at the old a.out after a.out may have
  // been replaced.
  const AIRealPoint p0 = a.p, p1 = a.out, p2 = b.in, p3 = b.p;
  // Density 4 allows 18 points; density 100 would give 0.72 and is held to 1, so pieces of 1 point
  // or less are not split further.
  const double cut = std::max(1.0, kCutLength / density);
  if (!samePoint(p1, p0) && !samePoint(p2, p3)) {
    // The chord only decides the cut: measured only when its square cannot.
    if (!check) return kNoErr;
    return longerThan(p0, p3, cut) ? kRefitSplitStatus : kNoErr;
  }
  const double chord = distance(p0, p3), third = chord / 3;
  // With both handles missing, a chord of 30 gets two handles of 10, each aimed at the other end,
  // so the piece stays straight. This happens also when check is 0 and no split is asked for.
  if (samePoint(p1, p0)) a.out = along(p0, third, angle(p0, p2));
  if (samePoint(p2, p3)) b.in = along(p3, third, angle(p3, p1));
  return check && chord > cut ? kRefitSplitStatus : kNoErr;
}

bool inRoughBrush_RhT(const AIPathSegment& segment, const RoughStep_RhT& step) {
  return closerThan(segment.p, step.down, step.radius);
}

void transLineSytleRoughProc_RhT(AIPathSegment* segment, const RoughStep_RhT& step, AIReal drawn) {
  offsetPoint(segment->p, roughMove(*segment, step.size, drawn));
  segment->in = segment->out = segment->p;
}

void transCurveSytleRoughProc_RhT(AIPathSegment* segment, const RoughStep_RhT& step, AIReal drawn) {
  const AIRealPoint move = roughMove(*segment, step.size, drawn);
  for (AIRealPoint* p : {&segment->p, &segment->in, &segment->out}) offsetPoint(*p, move);
}

bool roughStep_RhT(RoughStep_RhT* step) {
  if (!gRhTpp) return false;
  *step = {gRhTpp->roughStyle, gRhTpp->radius, g->downPoint, g->roughAmount[0], g->roughAmount[1]};
  // With density and size both 0 these styles would change nothing, so the step is refused.
  return !(movesAnchors(*step) && step->density == 0 && step->size == 0);
}

PieceArea roughPieceArea_RhT(const RoughStep_RhT& step) {
  const AIRealRect area = brushArea(g->areaCenter, step.radius);
  // The cut and the moves leave an anchor outside the square about the down
  // point alone.
  AIRealRect reach = brushArea(step.down, step.radius);
  reach = {std::min(reach.left, area.left), std::max(reach.top, area.top), std::max(reach.right, area.right),
           std::min(reach.bottom, area.bottom)};
  return {area, reachAround(reach)};
}

int32_t roughDrawsWanted_RhT(const RoughStep_RhT& step, const AIPathSegment* out, int32_t count) {
  if (!movesAnchors(step)) return 0;
  int32_t wanted = 0;
  for (int32_t k = 0; k < count; ++k) wanted += inRoughBrush_RhT(out[k], step);
  return wanted;
}

void takeRoughDraws_RhT(int32_t wanted, std::vector<AIReal>& drawn) {
  for (int32_t k = 0; k < wanted; ++k) drawn.push_back(sAIRandom->FloatRnd());
}

void moveRoughAnchors_RhT(const RoughStep_RhT& step, AIPathSegment* out, int32_t count,
                          std::span<const AIReal> drawn) {
  if (!movesAnchors(step)) return;
  const auto procedure = step.style == kRoughLine ? transLineSytleRoughProc_RhT : transCurveSytleRoughProc_RhT;
  size_t next = 0;
  // An anchor is tested before its own move, and only one inside the brush uses up a number, which
  // matches the count; should the numbers run out, the remaining anchors stay.
  for (int32_t k = 0; k < count && next < drawn.size(); ++k)
    if (inRoughBrush_RhT(out[k], step)) procedure(&out[k], step, drawn[next++]);
}
