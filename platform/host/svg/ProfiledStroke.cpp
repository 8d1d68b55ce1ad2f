#include "ProfiledStroke.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "SvgNumber.h"
#include "document/Bezier.h"

namespace kxhost {
namespace {

using doc::Point;

// Samples of each curve, enough for the eye at any size a drawing shows.
constexpr int kSamplesPerCurve = 16;

Point tangent(const Point p[4], double t) {
  const double u = 1 - t;
  auto along = [&](double Point::*axis) {
    return 3 * u * u * (p[1].*axis - p[0].*axis) + 6 * u * t * (p[2].*axis - p[1].*axis) +
           3 * t * t * (p[3].*axis - p[2].*axis);
  };
  return {along(&Point::x), along(&Point::y)};
}

// The unit normal to the left of the curve at t; where a handle lies on its
// anchor the curve's direction there is that of the chord to the next point
// that differs.
Point leftNormal(const Point p[4], double t) {
  Point d = tangent(p, t);
  for (int k = 1; k < 4 && std::hypot(d.x, d.y) < 1e-9; ++k) {
    const Point& from = t < 0.5 ? p[0] : p[3 - k];
    const Point& to = t < 0.5 ? p[k] : p[3];
    d = {to.x - from.x, to.y - from.y};
  }
  const double length = std::hypot(d.x, d.y);
  if (length < 1e-12) return {0, 0};
  return {-d.y / length, d.x / length};
}

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

struct Sample {
  Point at, normal;
};

// Near the largest real the curve's differences overflow: its point and
// normal are then worked out on the curve scaled down by a power of two (exact,
// the normal the same) and the point scaled back, clamped to the largest real.
Sample sampleAt(const Point p[4], double t) {
  Sample s{doc::bezierPoint(p, t), leftNormal(p, t)};
  if (finite(s.at) && finite(s.normal)) return s;
  constexpr double kDown = 0x1p-8;
  Point q[4];
  for (int k = 0; k < 4; ++k) q[k] = {p[k].x * kDown, p[k].y * kDown};
  constexpr double kMax = std::numeric_limits<double>::max();
  const Point at = doc::bezierPoint(q, t);
  return {{std::clamp(at.x / kDown, -kMax, kMax), std::clamp(at.y / kDown, -kMax, kMax)}, leftNormal(q, t)};
}

// Half the width off the curve; at the largest real it stays there.
Point offset(Point at, Point normal, double half) {
  constexpr double kMax = std::numeric_limits<double>::max();
  return {std::clamp(at.x + normal.x * half, -kMax, kMax), std::clamp(at.y + normal.y * half, -kMax, kMax)};
}

void append(std::string& out, char command, Point p) {
  if (!out.empty()) out += ' ';
  out += command;
  appendSvgNumber(out, p.x);
  out += ' ';
  appendSvgNumber(out, -p.y);
}

void appendLoop(std::string& out, const std::vector<Point>& points) {
  for (size_t k = 0; k < points.size(); ++k) append(out, k ? 'L' : 'M', points[k]);
  if (!points.empty()) out += " Z";
}

}  // namespace

bool hasStrokeProfile(const doc::ArtNode& path) {
  return doc::hasPathGeometry(path.kind) && !path.geometry->segments.empty() &&
         path.props->widthProfile.size() == path.geometry->segments.size();
}

std::string profiledStrokeData(const doc::PathGeometry& path, const std::vector<AIReal>& widths) {
  const std::vector<AIPathSegment>& s = path.segments;
  const size_t curves = path.closed ? s.size() : s.size() - 1;
  std::vector<Point> left, right;
  for (size_t i = 0; i < curves; ++i) {
    const AIPathSegment& a = s[i];
    const AIPathSegment& b = s[(i + 1) % s.size()];
    const Point p[4] = {{a.p.h, a.p.v}, {a.out.h, a.out.v}, {b.in.h, b.in.v}, {b.p.h, b.p.v}};
    const double from = widths[i], to = widths[(i + 1) % s.size()];
    for (int k = 0; k <= kSamplesPerCurve; ++k) {
      const double t = double(k) / kSamplesPerCurve;
      const Sample at = sampleAt(p, t);
      const double half = (from + (to - from) * t) / 2;
      left.push_back(offset(at.at, at.normal, half));
      right.push_back(offset(at.at, at.normal, -half));
    }
  }
  std::string d;
  if (path.closed) {
    appendLoop(d, left);
    appendLoop(d, {right.rbegin(), right.rend()});
  } else {
    left.insert(left.end(), right.rbegin(), right.rend());
    appendLoop(d, left);
  }
  return d;
}

}  // namespace kxhost
