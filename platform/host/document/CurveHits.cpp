#include "CurveHits.h"

#include <cmath>

#include "ArtWalk.h"
#include "Bezier.h"
#include "DocumentLimits.h"

namespace kxhost::doc {
namespace {

// Coarse samples of a curve before the nearest one is refined.
constexpr int kSamples = 64;
constexpr int kRefinements = 30;

double distanceAt(const Point c[4], double t, const AIRealPoint& p) {
  const Point q = bezierPoint(c, t);
  return std::hypot(q.x - p.h, q.y - p.v);
}

// The parameter of the curve's point nearest p.
double nearestT(const Point c[4], const AIRealPoint& p) {
  int best = 0;
  double bestDistance = distanceAt(c, 0, p);
  for (int k = 1; k <= kSamples; ++k) {
    const double d = distanceAt(c, double(k) / kSamples, p);
    if (d < bestDistance) bestDistance = d, best = k;
  }
  double lo = std::max(0, best - 1) / double(kSamples), hi = std::min(kSamples, best + 1) / double(kSamples);
  for (int k = 0; k < kRefinements; ++k) {
    const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
    if (distanceAt(c, a, p) < distanceAt(c, b, p))
      hi = b;
    else
      lo = a;
  }
  return (lo + hi) / 2;
}

bool near(const AIRealPoint& a, const AIRealPoint& b, double tolerance) {
  return std::hypot(double(a.h) - b.h, double(a.v) - b.v) <= tolerance;
}

CurveHit hitPath(const ArtNode& n, ArtId id, const AIRealPoint& p, double tolerance) {
  const std::vector<AIPathSegment>& s = n.geometry->segments;
  // Every index below fits the hit's 16-bit segment: the document holds no
  // longer path (DocumentLimits.h).
  if (!fitsPath(s.size())) return {};
  const int count = static_cast<int>(s.size());
  for (int k = 0; k < count; ++k)
    if (near(s[k].p, p, tolerance)) return {kAnchorHit, id, static_cast<int16_t>(k), s[k].p, 0};
  CurveHit best;
  double bestDistance = tolerance;
  const int curves = n.geometry->closed ? count : count - 1;
  for (int k = 0; k < curves; ++k) {
    const AIPathSegment& a = s[k];
    const AIPathSegment& b = s[(k + 1) % count];
    const Point c[4] = {{a.p.h, a.p.v}, {a.out.h, a.out.v}, {b.in.h, b.in.v}, {b.p.h, b.p.v}};
    const double t = nearestT(c, p);
    const double d = distanceAt(c, t, p);
    if (d <= bestDistance) {
      const Point q = bezierPoint(c, t);
      bestDistance = d;
      best = {kSegmentHit, id, static_cast<int16_t>((k + 1) % count),
              {static_cast<AIReal>(q.x), static_cast<AIReal>(q.y)}, t};
    }
  }
  return best;
}

// The first path at or inside id, in paint order's walk, that p hits; hidden
// and locked art with all it holds passed over, and plug-in art's own.
CurveHit hitArt(const Document& d, ArtId id, const AIRealPoint& p, double tolerance) {
  CurveHit hit;
  walkArt(d, id, [&](ArtId at) {
    const ArtNode& n = d.node(at);
    if (n.props->attributes & (kArtHidden | kArtLocked)) return WalkOn::past;
    if (hasPathGeometry(n.kind)) {
      hit = hitPath(n, at, p, tolerance);
      return hit.type != kNothingHit ? WalkOn::stop : WalkOn::past;
    }
    return isContainerKind(n.kind) ? WalkOn::into : WalkOn::past;
  });
  return hit;
}

}  // namespace

CurveHit hitCurve(const Document& d, ArtId within, AIRealPoint point, double tolerance) {
  if (within != kNoArt) return hitArt(d, within, point, tolerance);
  for (ArtId layer : d.layers())
    if (CurveHit hit = hitArt(d, layer, point, tolerance); hit.type != kNothingHit) return hit;
  return {};
}

}  // namespace kxhost::doc
