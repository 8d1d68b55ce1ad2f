#include "PathHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "AIErrors.h"
#include "framework/Suites.h"

namespace {

AIRealPoint midpoint(const AIRealPoint& a, const AIRealPoint& b) {
  return {static_cast<AIReal>((double(a.h) + b.h) / 2), static_cast<AIReal>((double(a.v) + b.v) / 2)};
}

// Moves index + 1 .. last - 1 up to index + 2 .. last.
void openGapAfter(AIPathSegment* segments, int16_t index, int16_t last) {
  std::memmove(&segments[index + 2], &segments[index + 1], sizeof(AIPathSegment) * (last - index - 1));
}

// The curve lies within its control points' bounds, so a rectangle that misses
// them misses the curve.
bool controlBoundsMiss(const AIRealBezier& b, const AIRealRect& rect) {
  auto [left, right] = std::minmax({b.p0.h, b.p1.h, b.p2.h, b.p3.h});
  auto [bottom, top] = std::minmax({b.p0.v, b.p1.v, b.p2.v, b.p3.v});
  return right < rect.left || left > rect.right || top < rect.bottom || bottom > rect.top;
}

}  // namespace

AIErr addPoint(AIPathSegment* segments, int16_t index, int16_t last) {
  openGapAfter(segments, index, last);
  AIPathSegment& a = segments[index];
  AIPathSegment& b = segments[index + 2];
  AIRealPoint q0 = midpoint(a.p, a.out), m = midpoint(a.out, b.in), r2 = midpoint(b.in, b.p);
  AIRealPoint q1 = midpoint(q0, m), r1 = midpoint(m, r2);
  segments[index + 1] = {midpoint(q1, r1), q1, r1, false};
  a.out = q0;
  b.in = r2;
  return kNoErr;
}

AIErr addPointT(const AIRealBezier* bezier, AIPathSegment* segments, int16_t index, int16_t last, double t) {
  if (t < 0 || t > 1) return kNoErr;
  AIRealBezier first, second;
  if (AIErr err = sAIRealBezier->Divide(bezier, static_cast<AIReal>(t), &first, &second)) return err;
  openGapAfter(segments, index, last);
  segments[index].out = first.p1;
  segments[index + 2].in = second.p2;
  segments[index + 1] = {first.p3, first.p2, second.p1, false};
  return kNoErr;
}

bool insideRealRect(const AIRealPoint& point, const AIRealRect& rect) {
  return point.h >= rect.left && point.h <= rect.right && point.v >= rect.bottom && point.v <= rect.top;
}

AIErr IntersectsRect_qvr(const AIRealBezier* bezier, const AIRealRect* rect, double* t, bool* meets) {
  *meets = false;
  if (controlBoundsMiss(*bezier, *rect)) return kNoErr;
  AIReal length = 0;
  if (AIErr err = sAIRealBezier->Length(bezier, static_cast<AIReal>(0.1), &length)) return err;
  // At most 1001 steps each way.
  const double step = length > 0 ? std::max(0.001, 1.0 / length) : 1.0;
  const int steps = static_cast<int>(std::floor(1.0 / step + 1e-9));
  AIErr err = kNoErr;
  auto inside = [&](double u) {
    AIRealPoint point;
    AIReal at = static_cast<AIReal>(std::clamp(u, 0.0, 1.0));
    err = sAIRealBezier->Evaluate(bezier, at, &point);
    return !err && insideRealRect(point, *rect);
  };
  double first = -1, last = -1;
  for (int k = 0; k <= steps && first < 0 && !err; ++k)
    if (inside(k * step)) first = k * step;
  for (int k = 0; k <= steps && last < 0 && !err; ++k)
    if (inside(1 - k * step)) last = 1 - k * step;
  if (err) return err;
  if (first < 0 && last < 0) return kNoErr;
  *t = first >= 0 && last >= 0 ? (first + last) / 2 : std::max(first, last);
  *meets = true;
  return kNoErr;
}
