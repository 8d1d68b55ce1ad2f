/*
 * Finds the tight bounds of a cubic curve one axis at a time. bezierBounds starts a box from the
 * two ends, solves for where each coordinate's derivative is zero, and adds the curve's points
 * there. A box begins inverted with infinite sides, so the first point added sets all four.
 */
#include "Bezier.h"

#include <algorithm>
#include <cmath>

namespace kxhost::doc {

void Box::add(double x, double y) {
  left = std::min(left, x);
  right = std::max(right, x);
  bottom = std::min(bottom, y);
  top = std::max(top, y);
}

void Box::add(const Box& other) {
  // The infinite corners of an empty box would stretch this one to infinity.
  if (other.empty()) return;
  add(other.left, other.bottom);
  add(other.right, other.top);
}

void Box::outset(double distance) {
  if (empty()) return;
  left -= distance;
  bottom -= distance;
  right += distance;
  top += distance;
}

AIRealRect Box::rect() const {
  if (empty()) return {0, 0, 0, 0};
  return {AIReal(left), AIReal(top), AIReal(right), AIReal(bottom)};
}

Point bezierPoint(const Point p[4], double t) {
  double u = 1 - t;
  double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {w0 * p[0].x + w1 * p[1].x + w2 * p[2].x + w3 * p[3].x, w0 * p[0].y + w1 * p[1].y + w2 * p[2].y + w3 * p[3].y};
}

namespace {

// The parameters in (0, 1) where one coordinate's derivative is zero.
int extremaOf(double p0, double p1, double p2, double p3, double roots[2]) {
  // B'(t)/3 = a t^2 + b t + c
  double a = -p0 + 3 * p1 - 3 * p2 + p3;
  double b = 2 * (p0 - 2 * p1 + p2);
  double c = p1 - p0;
  int n = 0;
  auto keep = [&](double t) {
    if (t > 0 && t < 1) roots[n++] = t;
  };
  double scale = std::fabs(a) + std::fabs(b) + std::fabs(c);
  if (scale == 0) return 0;
  // With almost no squared term, dividing by a would be unstable, so the linear equation is
  // solved. Coordinates 0, 1, 1, 0 give a = 0, b = -2, c = 1, hence t = 0.5.
  if (std::fabs(a) <= 1e-12 * scale) {
    if (b != 0) keep(-c / b);
    return n;
  }
  double disc = b * b - 4 * a * c;
  if (disc < 0) return 0;
  double root = std::sqrt(disc);
  // The stable pair of roots.
  double q = -0.5 * (b + (b < 0 ? -root : root));
  keep(q / a);
  // When b and c are both zero so is q, and the only root is t = 0, an end.
  if (q != 0) keep(c / q);
  return n;
}

// A curve whose handles lie between its ends on an axis has no extremum
// beyond them on that axis.
bool handlesBetween(double a, double b, double c, double d) {
  double low = std::min(a, d), high = std::max(a, d);
  return b >= low && b <= high && c >= low && c <= high;
}

}  // namespace

Box bezierBounds(const Point p[4]) {
  Box box;
  box.add(p[0].x, p[0].y);
  box.add(p[3].x, p[3].y);
  double roots[2];
  int n = handlesBetween(p[0].x, p[1].x, p[2].x, p[3].x) ? 0 : extremaOf(p[0].x, p[1].x, p[2].x, p[3].x, roots);
  // The whole point may be added though only x turns here: it lies on the curve, so its y cannot
  // overstretch the box.
  for (int i = 0; i < n; ++i) {
    Point at = bezierPoint(p, roots[i]);
    box.add(at.x, at.y);
  }
  n = handlesBetween(p[0].y, p[1].y, p[2].y, p[3].y) ? 0 : extremaOf(p[0].y, p[1].y, p[2].y, p[3].y, roots);
  for (int i = 0; i < n; ++i) {
    Point at = bezierPoint(p, roots[i]);
    box.add(at.x, at.y);
  }
  return box;
}

}  // namespace kxhost::doc
