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

// The samples of one walk along a curve: sample k lies at k * step from the
// start, or from the end. A run of samples whose stretch of curve keeps clear of
// the rectangle by more than the host's rounding is passed over without
// calling the host: it could not find any of them inside.
class SampleWalk {
 public:
  SampleWalk(const AIRealBezier& bezier, const AIRealRect& rect, double step, bool fromEnd)
      : bezier_(bezier),
        rect_(rect),
        step_(step),
        fromEnd_(fromEnd),
        p0_{bezier.p0.h, bezier.p0.v},
        p1_{bezier.p1.h, bezier.p1.v},
        p2_{bezier.p2.h, bezier.p2.v},
        p3_{bezier.p3.h, bezier.p3.v} {
    const double coordinates[] = {bezier.p0.h, bezier.p0.v, bezier.p1.h, bezier.p1.v, bezier.p2.h, bezier.p2.v,
                                  bezier.p3.h, bezier.p3.v, rect.left,   rect.top,    rect.right,  rect.bottom};
    double largest = 0;
    for (double c : coordinates) largest = std::isfinite(c) ? std::max(largest, std::abs(c)) : INFINITY;
    // A coordinate that is not finite leaves the margin infinite: nothing is passed over.
    margin_ = 1 + 1e-4 * largest;
  }

  double position(int k) const { return fromEnd_ ? 1 - k * step_ : k * step_; }

  // The first of samples 0..last the host finds inside, or -1; the host's
  // error stops the walk. Runs of samples are looked at from the walk's start,
  // doubling while they keep clear and halving where they do not.
  int firstInside(int last, AIErr* err) const {
    int run = kEvaluatedRun;
    for (int k = 0; k <= last;) {
      const int end = std::min(last, k + run - 1);
      if (clearBetween(k, end)) {
        k = end + 1;
        run *= 2;
      } else if (run > kEvaluatedRun) {
        run /= 2;
      } else {
        for (; k <= end; ++k) {
          AIRealPoint point;
          if ((*err = sAIRealBezier->Evaluate(&bezier_, parameter(k), &point))) return -1;
          if (insideRealRect(point, rect_)) return k;
        }
      }
    }
    return -1;
  }

 private:
  // Runs this short that do not keep clear are sampled one by one.
  static constexpr int kEvaluatedRun = 4;

  struct Point {
    double h, v;
  };

  AIReal parameter(int k) const { return static_cast<AIReal>(std::clamp(position(k), 0.0, 1.0)); }

  static Point mix(const Point& p, const Point& q, double t) { return {p.h + (q.h - p.h) * t, p.v + (q.v - p.v) * t}; }

  // The control points of the curve's stretch from a to b: its blossom at
  // (a, a, a), (a, a, b), (a, b, b) and (b, b, b).
  void stretch(double a, double b, Point hull[4]) const {
    const Point &p0 = p0_, &p1 = p1_, &p2 = p2_, &p3 = p3_;
    const Point a0 = mix(p0, p1, a), a1 = mix(p1, p2, a), a2 = mix(p2, p3, a);
    const Point b0 = mix(p0, p1, b), b1 = mix(p1, p2, b), b2 = mix(p2, p3, b);
    const Point aa0 = mix(a0, a1, a), aa1 = mix(a1, a2, a), ab0 = mix(a0, a1, b), ab1 = mix(a1, a2, b);
    hull[0] = mix(aa0, aa1, a);
    hull[1] = mix(aa0, aa1, b);
    hull[2] = mix(ab0, ab1, b);
    hull[3] = mix(mix(b0, b1, b), mix(b1, b2, b), b);
  }

  // Whether the stretch of curve holding samples first..last lies within
  // control points that all keep clear of the rectangle on one side. Never for
  // a curve or rectangle that is not finite; for finite ones the control
  // points, mixed from floats, are finite too.
  bool clearBetween(int first, int last) const {
    if (!std::isfinite(margin_)) return false;
    const double u = parameter(first), w = parameter(last);
    Point hull[4];
    stretch(std::min(u, w), std::max(u, w), hull);
    double left = hull[0].h, right = left, bottom = hull[0].v, top = bottom;
    for (const Point& p : hull) {
      left = std::min(left, p.h), right = std::max(right, p.h);
      bottom = std::min(bottom, p.v), top = std::max(top, p.v);
    }
    return right < rect_.left - margin_ || left > rect_.right + margin_ || top < rect_.bottom - margin_ ||
           bottom > rect_.top + margin_;
  }

  const AIRealBezier& bezier_;
  const AIRealRect& rect_;
  double step_;
  bool fromEnd_;
  // The control points, widened once.
  Point p0_, p1_, p2_, p3_;
  double margin_;
};

}  // namespace

void addPoint(AIPathSegment* segments, int16_t index, int16_t last) {
  openGapAfter(segments, index, last);
  AIPathSegment& a = segments[index];
  AIPathSegment& b = segments[index + 2];
  AIRealPoint q0 = midpoint(a.p, a.out), m = midpoint(a.out, b.in), r2 = midpoint(b.in, b.p);
  AIRealPoint q1 = midpoint(q0, m), r1 = midpoint(m, r2);
  segments[index + 1] = {midpoint(q1, r1), q1, r1, false};
  a.out = q0;
  b.in = r2;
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
  const SampleWalk forward(*bezier, *rect, step, false), backward(*bezier, *rect, step, true);
  const int firstFound = forward.firstInside(steps, &err);
  if (err) return err;
  const int lastFound = backward.firstInside(steps, &err);
  if (err) return err;
  const double first = firstFound < 0 ? -1 : forward.position(firstFound);
  const double last = lastFound < 0 ? -1 : backward.position(lastFound);
  if (first < 0 && last < 0) return kNoErr;
  *t = first >= 0 && last >= 0 ? (first + last) / 2 : std::max(first, last);
  *meets = true;
  return kNoErr;
}
