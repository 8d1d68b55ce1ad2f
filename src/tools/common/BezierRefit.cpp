#include "BezierRefit.h"

#include <algorithm>
#include <cmath>

#include "core/KALDORIX4Globals.h"
#include "core/PathHelpers.h"
#include "threed/_3DMath.h"

namespace {

struct Point {
  double h;
  double v;
};

Point toPoint(const AIRealPoint& p) { return {p.h, p.v}; }
AIRealPoint toReal(const Point& p) { return {static_cast<AIReal>(p.h), static_cast<AIReal>(p.v)}; }
double distance(const AIRealPoint& a, const AIRealPoint& b) {
  double dh = double(b.h) - a.h, dv = double(b.v) - a.v;
  return std::sqrt(dh * dh + dv * dv);
}
bool samePoint(const AIRealPoint& a, const AIRealPoint& b) { return a.h == b.h && a.v == b.v; }

// A cubic's point with the weights of P0, P1, P2, P3 at some t.
AIRealPoint weighted(const double (&w)[4], const Point& p0, const Point& p1, const Point& p2, const Point& p3) {
  return toReal(
      {w[0] * p0.h + w[1] * p1.h + w[2] * p2.h + w[3] * p3.h, w[0] * p0.v + w[1] * p1.v + w[2] * p2.v + w[3] * p3.v});
}

constexpr double kNearStart[4] = {0.997002999, 0.002994003, 0.000002997, 0.000000001};
constexpr double kNearEnd[4] = {0.000000001, 0.000002997, 0.002994003, 0.997002999};
constexpr double kFirstThird[4] = {0.29629629674074076, 0.4444444444444445, 0.2222222218888889, 0.03703703692592593};
constexpr double kSecondThird[4] = {0.03703703692592593, 0.2222222218888889, 0.4444444444444445, 0.29629629674074076};

// The handle of length `length` from anchor toward probe (along +h when the
// probe lies on the anchor, as the angle of a null vector is 0).
AIRealPoint aimedHandle(const AIRealPoint& anchor, const AIRealPoint& probe, double length) {
  double dh = double(probe.h) - anchor.h, dv = double(probe.v) - anchor.v;
  double d = std::sqrt(dh * dh + dv * dv);
  double ch = d > 0 ? dh / d : 1, cv = d > 0 ? dv / d : 0;
  return toReal({anchor.h + length * ch, anchor.v + length * cv});
}

// Maps points through a member's procedure, counting those outside its area.
template <class Member>
struct Mapper {
  const Member& member;
  AIErr status = kNoErr;

  // False when the refit must stop with `status`.
  bool map(AIRealPoint& point, int& outside) {
    AIErr answer = member.map(&point);
    if (answer == kOutsideToolAreaStatus) {
      ++outside;
      return true;
    }
    status = answer ? answer : (std::isfinite(point.h) && std::isfinite(point.v) ? kNoErr : kRefitNotFiniteStatus);
    return status == kNoErr;
  }
  // The same for a piece's end anchor, which some members measure.
  bool mapAnchor(AIRealPoint& point, int& outside) {
    if constexpr (requires { member.mapAnchor(&point); }) {
      status = member.mapAnchor(&point);
      if (status == kNoErr && !(std::isfinite(point.h) && std::isfinite(point.v))) status = kRefitNotFiniteStatus;
      return status == kNoErr;
    } else {
      return map(point, outside);
    }
  }
};

// The handle toward the mapped probe; a member that retracts near probes keeps
// the handle on its anchor when the probe landed there.
template <class Member>
AIRealPoint handleToward(const AIRealPoint& anchor, const AIRealPoint& probe, double length) {
  if constexpr (requires { Member::kNearProbeTolerance; }) {
    if (std::abs(double(probe.h) - anchor.h) <= Member::kNearProbeTolerance &&
        std::abs(double(probe.v) - anchor.v) <= Member::kNearProbeTolerance)
      return anchor;
  }
  return aimedHandle(anchor, probe, length);
}

template <class Member>
AIErr refitPiece(const Member& member, AIPathSegment pair[2], uint8_t check) {
  if (member.exitsEarly()) return kNoErr;
  AIPathSegment& a = pair[0];
  AIPathSegment& b = pair[1];
  const double chord = distance(a.p, b.p);
  const double tolerance = member.tolerance(chord);
  const double tiny = std::min(1.0, chord / 100);

  Point p0 = toPoint(a.p), p1 = toPoint(a.out), p2 = toPoint(b.in), p3 = toPoint(b.p);
  if (samePoint(a.out, a.p) && samePoint(b.in, b.p)) {
    if (member.makesHandleAt(a.p)) p1 = {p0.h + (p3.h - p0.h) / 3, p0.v + (p3.v - p0.v) / 3};
    if (member.makesHandleAt(b.p)) p2 = {p3.h + (p0.h - p3.h) / 3, p3.v + (p0.v - p3.v) / 3};
  }
  AIRealPoint m0 = a.p, s0 = weighted(kNearStart, p0, p1, p2, p3), m1 = toReal(p1);
  AIRealPoint m3 = b.p, s1 = weighted(kNearEnd, p0, p1, p2, p3), m2 = toReal(p2);
  AIRealPoint q1 = weighted(kFirstThird, p0, p1, p2, p3), q2 = weighted(kSecondThird, p0, p1, p2, p3);

  Mapper<Member> mapper{member};
  int outsideStart = 0, outsideEnd = 0, outsideMiddle = 0;
  if (!mapper.mapAnchor(m0, outsideStart) || !mapper.map(s0, outsideStart) || !mapper.map(m1, outsideStart) ||
      !mapper.mapAnchor(m3, outsideEnd) || !mapper.map(s1, outsideEnd) || !mapper.map(m2, outsideEnd))
    return mapper.status;

  const double mappedChord = distance(m0, m3), len1 = distance(m0, m1), len2 = distance(m3, m2);
  AIRealPoint handle1 = outsideStart < 3 ? handleToward<Member>(m0, s0, len1) : m1;
  AIRealPoint handle2 = outsideEnd < 3 ? handleToward<Member>(m3, s1, len2) : m2;

  if (!mapper.map(q1, outsideMiddle) || !mapper.map(q2, outsideMiddle)) return mapper.status;

  // Without checking, accept before the test of a piece with both ends outside
  // the area: that test would ask for a split forever once the buffer is full.
  bool accept = !check;
  if (!accept && outsideStart == 3 && outsideEnd == 3) {
    if (outsideMiddle != 2) return kRefitSplitStatus;
    accept = true;
  }
  if (!accept) accept = mappedChord < tiny && len1 < tiny && len2 < tiny;
  if (!accept) {
    Point r0 = toPoint(m0), r1 = toPoint(handle1), r2 = toPoint(handle2), r3 = toPoint(m3);
    AIRealPoint onRefit1 = weighted(kFirstThird, r0, r1, r2, r3), onRefit2 = weighted(kSecondThird, r0, r1, r2, r3);
    if (!areNearRealPoints(&q1, &onRefit1, tolerance) || !areNearRealPoints(&q2, &onRefit2, tolerance))
      return kRefitSplitStatus;
  }

  a.p = m0;
  a.out = handle1;
  b.in = handle2;
  b.p = m3;
  if (member.marksCorner(outsideStart)) a.corner = true;
  if (member.marksCorner(outsideEnd)) b.corner = true;
  return kNoErr;
}

bool isNullOffset(const AIRealPoint& offset) { return offset.h == 0 && offset.v == 0; }

// Warp and Wave map every point: straight pieces always get handles and both
// ends become corners.
struct EverywhereMember {
  bool makesHandleAt(const AIRealPoint&) const { return true; }
  bool marksCorner(int) const { return true; }
};

// Lens and Craft leave points outside their area: an end becomes a corner only
// when one of its three probes was mapped.
struct AreaMember {
  bool marksCorner(int outside) const { return outside < 3; }
};

struct WarpMember : EverywhereMember {
  int16_t kind;
  WarpPointProc procedure;
  double width;
  AIRealPoint offset;
  uint8_t perspective_f;

  bool exitsEarly() const { return width == 0 || isNullOffset(offset); }
  // The slants (15..20) are held to a tighter tolerance.
  double tolerance(double chord) const {
    return kind >= 15 && kind <= 20 ? std::clamp(chord / 100, 0.01, 0.1) : std::clamp(chord / 100, 0.1, 1.0);
  }
  AIErr map(AIRealPoint* point) const { return procedure(point, width, offset, perspective_f); }
};

struct WaveMember : EverywhereMember {
  int16_t kind;
  WavePointProc procedure;
  double halfWidth;
  AIRealPoint offset;
  double cycle;

  bool exitsEarly() const { return halfWidth == 0 || cycle == 0 || isNullOffset(offset); }
  double tolerance(double) const {
    return kind == 4 ? std::clamp(1 / cycle, 0.01, 0.1) : std::clamp(1 / cycle, 0.05, 0.5);
  }
  AIErr map(AIRealPoint* point) const { return procedure(point, halfWidth, offset, cycle); }
};

struct LensMember : AreaMember {
  int16_t kind;
  LensPointProc procedure;
  AIRealPoint areaSize;
  double amount;
  int16_t cycle;

  bool exitsEarly() const { return false; }
  double tolerance(double chord) const {
    return kind == 2 ? std::clamp(1.0 / (cycle == 0 ? 1 : cycle), 0.01, 0.1) : std::clamp(chord / 100, 0.01, 0.1);
  }
  bool makesHandleAt(const AIRealPoint& anchor) const {
    const AIRealPoint& corner = g->currentPoint;
    AIRealRect area = {static_cast<AIReal>(corner.h - areaSize.h), static_cast<AIReal>(corner.v + areaSize.v), corner.h,
                       corner.v};
    return insideRealRect(anchor, area);
  }
  AIErr map(AIRealPoint* point) const { return procedure(point, areaSize, amount, cycle); }
};

struct CraftMember : AreaMember {
  int16_t kind;
  CraftPointProc procedure;
  double radius;
  AIRealPoint offset;

  bool exitsEarly() const { return radius == 0 || isNullOffset(offset); }
  // A stronger push is allowed a looser fit.
  double tolerance(double chord) const {
    double push = std::max(std::abs(double(offset.h)), std::abs(double(offset.v)));
    return std::clamp(push * chord / 100, 0.01, 1.0);
  }
  bool makesHandleAt(const AIRealPoint& anchor) const {
    const AIRealPoint& centre = g->centerIsCurrent_f ? g->currentPoint : g->downPoint;
    return distance(anchor, centre) < radius;
  }
  AIErr map(AIRealPoint* point) const { return procedure(point, radius, offset); }
};

struct SpaceMember : EverywhereMember {
  static constexpr double kNearProbeTolerance = 0.0001;
  const _3DTFilterParams* record;
  double* depth;

  bool exitsEarly() const { return false; }
  // Waves are held to their cycles, the bending kinds to their chords.
  double tolerance(double chord) const {
    switch (record->whatEffect) {
      case k3DTwist:
      case k3DArc:
      case k3DScrew:
      case k3DTwirl:
      case k3DSpiral:
        return std::clamp(chord / 100, 0.1, 1.0);
      case k3DWaveHV:
      case k3DWaveZ:
        return waveTolerance(std::max(std::abs(double(record->common2)), std::abs(double(record->common4))));
      case k3DWaveR:
        return waveTolerance(std::abs(double(record->common2)));
      default:
        return std::clamp(chord / 100, 0.1, 2.0);
    }
  }
  static double waveTolerance(double cycle) { return std::clamp(cycle == 0 ? 1 : 1 / cycle, 0.05, 0.5); }
  AIErr map(AIRealPoint* point) const {
    double z = 0;
    return map3DPoint(record, point, &z);
  }
  AIErr mapAnchor(AIRealPoint* point) const {
    double z = 0;
    AIErr err = map3DPoint(record, point, &z);
    if (!err) *depth = std::max(*depth, z);
    return err;
  }
};

}  // namespace

AIErr transPointsOnBezier2_WpT(int16_t kind, WarpPointProc procedure, AIPathSegment pair[2], uint8_t check,
                               double width, AIRealPoint offset, uint8_t perspective_f) {
  return refitPiece(WarpMember{{}, kind, procedure, width, offset, perspective_f}, pair, check);
}

AIErr transPointsOnBezier2_WvT(int16_t kind, WavePointProc procedure, AIPathSegment pair[2], uint8_t check,
                               double halfWidth, AIRealPoint offset, double cycle) {
  return refitPiece(WaveMember{{}, kind, procedure, halfWidth, offset, cycle}, pair, check);
}

AIErr transPointsOnBezier2_LnT(int16_t kind, LensPointProc procedure, AIPathSegment pair[2], uint8_t check,
                               AIRealPoint areaSize, double amount, int16_t cycle) {
  return refitPiece(LensMember{{}, kind, procedure, areaSize, amount, cycle}, pair, check);
}

AIErr transPointsOnBezier2_CfT(int16_t kind, CraftPointProc procedure, AIPathSegment pair[2], uint8_t check,
                               double radius, AIRealPoint offset) {
  return refitPiece(CraftMember{{}, kind, procedure, radius, offset}, pair, check);
}

AIErr transPointsOnBezier(const _3DTFilterParams* record, AIPathSegment pair[2], double* depth, uint8_t check) {
  return refitPiece(SpaceMember{{}, record, depth}, pair, check);
}
