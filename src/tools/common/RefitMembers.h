// The refit of one Bezier piece, templated on the tool's member so that the
// point procedure is inlined where the member names it. The refit maps eight
// probes of the piece (its anchors, a point near each anchor, its handles and
// the points at a third and two thirds), aims the handles along the mapped
// tangents and compares the rebuilt curve with the mapped curve at the thirds.
// Mapping and fitting are apart, so that a path's probes can be mapped in one
// pass and fitted in a second (PieceLoopWith.h).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "BezierRefit.h"
#include "core/KALDORIX4Globals.h"
#include "core/PathHelpers.h"
#include "threed/_3DMath.h"
#include "tools/craft/CraftProcedures.h"
#include "tools/lens/LensDrivers.h"
#include "tools/lens/LensProcedures.h"

namespace piece_refit {

// The parts of a piece's refit, for the piece loop (PieceLoopWith.h) alone.
namespace detail {

struct Point {
  double h;
  double v;
};

inline Point toPoint(const AIRealPoint& p) { return {p.h, p.v}; }
inline AIRealPoint toReal(const Point& p) { return {static_cast<AIReal>(p.h), static_cast<AIReal>(p.v)}; }
inline double distance(const AIRealPoint& a, const AIRealPoint& b) {
  double dh = double(b.h) - a.h, dv = double(b.v) - a.v;
  return std::sqrt(dh * dh + dv * dv);
}
inline bool samePoint(const AIRealPoint& a, const AIRealPoint& b) { return a.h == b.h && a.v == b.v; }

// A cubic's point with the weights of P0, P1, P2, P3 at some t.
inline AIRealPoint weighted(const double (&w)[4], const Point& p0, const Point& p1, const Point& p2, const Point& p3) {
  return toReal(
      {w[0] * p0.h + w[1] * p1.h + w[2] * p2.h + w[3] * p3.h, w[0] * p0.v + w[1] * p1.v + w[2] * p2.v + w[3] * p3.v});
}

constexpr double kNearStart[4] = {0.997002999, 0.002994003, 0.000002997, 0.000000001};
constexpr double kNearEnd[4] = {0.000000001, 0.000002997, 0.002994003, 0.997002999};
constexpr double kFirstThird[4] = {0.29629629674074076, 0.4444444444444445, 0.2222222218888889, 0.03703703692592593};
constexpr double kSecondThird[4] = {0.03703703692592593, 0.2222222218888889, 0.4444444444444445, 0.29629629674074076};

// The handle of length `length` from anchor toward probe (along +h when the
// probe lies on the anchor, as the angle of a null vector is 0).
inline AIRealPoint aimedHandle(const AIRealPoint& anchor, const AIRealPoint& probe, double length) {
  double dh = double(probe.h) - anchor.h, dv = double(probe.v) - anchor.v;
  double d = std::sqrt(dh * dh + dv * dv);
  double ch = d > 0 ? dh / d : 1, cv = d > 0 ? dv / d : 0;
  return toReal({anchor.h + length * ch, anchor.v + length * cv});
}

// The probes between the anchors.
constexpr int kInnerProbes[] = {kNearStartProbe, kStartHandle, kNearEndProbe, kEndHandle, kThird1, kThird2};

// Inlined, so that the block loops (PieceLoopWith.h) map several probes at once.
template <class Member>
[[gnu::always_inline]] inline void mapProbe(const Member& member, MappedProbe& probe) {
  const AIErr answer = member.map(&probe.point);
  probe.outside = answer == kOutsideToolAreaStatus;
  if (probe.outside)
    probe.status = kNoErr;
  else if (answer)
    probe.status = answer;
  else
    probe.status = std::isfinite(probe.point.h) && std::isfinite(probe.point.v) ? kNoErr : kRefitNotFiniteStatus;
}

// The same for a piece's anchor, which some members measure (mapAnchor): an
// anchor they map is never outside.
template <class Member>
[[gnu::always_inline]] inline void mapAnchorProbe(const Member& member, MappedProbe& probe) {
  if constexpr (requires { member.mapAnchor(&probe.point); }) {
    const AIErr answer = member.mapAnchor(&probe.point);
    probe.outside = false;
    probe.status = answer                                                         ? answer
                   : std::isfinite(probe.point.h) && std::isfinite(probe.point.v) ? kNoErr
                                                                                  : kRefitNotFiniteStatus;
  } else {
    mapProbe(member, probe);
  }
}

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

// The unmapped probes of the piece from a to b.
template <class Member>
void probesOf(const Member& member, const AIPathSegment& a, const AIPathSegment& b, MappedProbe* probes) {
  Point p0 = toPoint(a.p), p1 = toPoint(a.out), p2 = toPoint(b.in), p3 = toPoint(b.p);
  if (samePoint(a.out, a.p) && samePoint(b.in, b.p)) {
    if (member.makesHandleAt(a.p)) p1 = {p0.h + (p3.h - p0.h) / 3, p0.v + (p3.v - p0.v) / 3};
    if (member.makesHandleAt(b.p)) p2 = {p3.h + (p0.h - p3.h) / 3, p3.v + (p0.v - p3.v) / 3};
  }
  probes[kStart].point = a.p;
  probes[kNearStartProbe].point = weighted(kNearStart, p0, p1, p2, p3);
  probes[kStartHandle].point = toReal(p1);
  probes[kEnd].point = b.p;
  probes[kNearEndProbe].point = weighted(kNearEnd, p0, p1, p2, p3);
  probes[kEndHandle].point = toReal(p2);
  probes[kThird1].point = weighted(kFirstThird, p0, p1, p2, p3);
  probes[kThird2].point = weighted(kSecondThird, p0, p1, p2, p3);
}

inline int outsideOf(const MappedProbe* probes, int from) {
  return probes[from].outside + probes[from + 1].outside + probes[from + 2].outside;
}

// Fits the piece pair from its mapped probes: the first probe that failed, in
// mapping order, answers for the piece.
template <class Member>
[[nodiscard]] AIErr fitPiece(const Member& member, AIPathSegment pair[2], uint8_t check, const MappedProbe* mapped) {
  for (int k = kStart; k < kThird1; ++k)
    if (mapped[k].status) return mapped[k].status;
  AIPathSegment& a = pair[0];
  AIPathSegment& b = pair[1];
  const double chord = distance(a.p, b.p);
  const double tolerance = member.tolerance(chord);
  const double tiny = std::min(1.0, chord / 100);
  const int outsideStart = outsideOf(mapped, kStart), outsideEnd = outsideOf(mapped, kEnd);
  const AIRealPoint &m0 = mapped[kStart].point, &m1 = mapped[kStartHandle].point;
  const AIRealPoint &m3 = mapped[kEnd].point, &m2 = mapped[kEndHandle].point;

  const double len1 = distance(m0, m1), len2 = distance(m3, m2);
  AIRealPoint handle1 = outsideStart < 3 ? handleToward<Member>(m0, mapped[kNearStartProbe].point, len1) : m1;
  AIRealPoint handle2 = outsideEnd < 3 ? handleToward<Member>(m3, mapped[kNearEndProbe].point, len2) : m2;

  for (int k = kThird1; k < kProbes; ++k)
    if (mapped[k].status) return mapped[k].status;
  const int outsideMiddle = mapped[kThird1].outside + mapped[kThird2].outside;
  AIRealPoint q1 = mapped[kThird1].point, q2 = mapped[kThird2].point;

  // Without checking, accept before the test of a piece with both ends outside
  // the area: that test would ask for a split forever once the buffer is full.
  bool accept = !check;
  if (!accept && outsideStart == 3 && outsideEnd == 3) {
    if (outsideMiddle != 2) return kRefitSplitStatus;
    accept = true;
  }
  if (!accept) accept = len1 < tiny && len2 < tiny && distance(m0, m3) < tiny;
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

inline bool isNullOffset(const AIRealPoint& offset) { return offset.h == 0 && offset.v == 0; }

}  // namespace detail

// One piece on its own: probes mapped in order until one fails. Given
// anchors, an anchor known beforehand is taken as it was mapped, and anchors
// gets the piece's as mapped; without, each is mapped.
template <class Member>
[[nodiscard]] AIErr refitPiece(const Member& member, AIPathSegment pair[2], uint8_t check,
                               PieceAnchors* known = nullptr) {
  using namespace detail;
  if (member.exitsEarly()) return kNoErr;
  PieceAnchors unknown;
  PieceAnchors& anchors = known ? *known : unknown;
  MappedProbe probes[kProbes];
  probesOf(member, pair[0], pair[1], probes);
  for (int k = kStart; k < kProbes; ++k) {
    if (k == kStart && anchors.startKnown)
      probes[k] = anchors.start;
    else if (k == kEnd && anchors.endKnown)
      probes[k] = anchors.end;
    else if (k == kStart || k == kEnd)
      mapAnchorProbe(member, probes[k]);
    else
      mapProbe(member, probes[k]);
    if (k == kEnd) {
      anchors.end = probes[kEnd];
      anchors.endKnown = true;
    }
    if (probes[k].status) break;
  }
  anchors.start = probes[kStart];
  anchors.startKnown = true;
  return fitPiece(member, pair, check, probes);
}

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

  bool exitsEarly() const { return width == 0 || detail::isNullOffset(offset); }
  // The slants (15..20) are held to a tighter tolerance.
  double tolerance(double chord) const {
    return kind >= 15 && kind <= 20 ? std::clamp(chord / 100, 0.01, 0.1) : std::clamp(chord / 100, 0.1, 1.0);
  }
  [[nodiscard]] AIErr map(AIRealPoint* point) const { return procedure(point, width, offset, perspective_f); }
};

struct WaveMember : EverywhereMember {
  int16_t kind;
  WavePointProc procedure;
  double halfWidth;
  AIRealPoint offset;
  double cycle;

  bool exitsEarly() const { return halfWidth == 0 || cycle == 0 || detail::isNullOffset(offset); }
  double tolerance(double) const {
    return kind == 4 ? std::clamp(1 / cycle, 0.01, 0.1) : std::clamp(1 / cycle, 0.05, 0.5);
  }
  [[nodiscard]] AIErr map(AIRealPoint* point) const { return procedure(point, halfWidth, offset, cycle); }
};

struct LensMember : AreaMember {
  int16_t kind;
  const LensStep_LnT* step;

  bool exitsEarly() const { return false; }
  double tolerance(double chord) const {
    const int16_t cycle = step->cycle;
    return kind == 2 ? std::clamp(1.0 / (cycle == 0 ? 1 : cycle), 0.01, 0.1) : std::clamp(chord / 100, 0.01, 0.1);
  }
  bool makesHandleAt(const AIRealPoint& anchor) const { return insideRealRect(anchor, lensArea_LnT(step->centre, step->areaSize)); }
  [[nodiscard]] AIErr map(AIRealPoint* point) const { return step->map(point, *step); }
};

struct CraftMember : AreaMember {
  int16_t kind;
  const CraftStep_CfT* step;

  bool exitsEarly() const { return step->radius == 0 || detail::isNullOffset(step->offset); }
  // A stronger push is allowed a looser fit.
  double tolerance(double chord) const {
    double push = std::max(std::abs(double(step->offset.h)), std::abs(double(step->offset.v)));
    return std::clamp(push * chord / 100, 0.01, 1.0);
  }
  bool makesHandleAt(const AIRealPoint& anchor) const { return detail::distance(anchor, step->centre) < step->radius; }
  [[nodiscard]] AIErr map(AIRealPoint* point) const { return step->map(point, *step); }
};

// The live 3D path: points are mapped relative to the record's core through
// its kind's procedure and seen in perspective (map3DPoint); the mapped
// anchors' depth raises *depth. A handle whose probe lands within 0.0001 of its
// anchor retracts. The procedure's '!oVf' is answered as it is.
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
  [[nodiscard]] AIErr map(AIRealPoint* point) const {
    double z = 0;
    return map3DPoint(record, point, &z);
  }
  [[nodiscard]] AIErr mapAnchor(AIRealPoint* point) const {
    double z = 0;
    AIErr err = map3DPoint(record, point, &z);
    if (!err) *depth = std::max(*depth, z);
    return err;
  }
};

}  // namespace piece_refit
