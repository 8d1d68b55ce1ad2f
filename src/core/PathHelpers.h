// Helpers over segment arrays and Bezier curves shared by the features.
#pragma once
#include <cmath>
#include <cstdint>

#include "AIRealBezier.h"
#include "AITypes.h"

// Halves the curve from segments[index] to segments[index + 1] at t = 0.5 and
// inserts the midpoint as a new anchor (not a corner) at index + 1; the entries
// index + 1 .. last - 1 move up by one. last is the index of the last entry
// after the insertion; the array must have room for it. Returns 0.
void addPoint(AIPathSegment* segments, int16_t index, int16_t last);

// The same at parameter t of bezier (the curve from segments[index] to
// segments[index + 1]), divided by the host. Does nothing for t outside 0..1.
// Returns 0 or the host's error, which leaves the array as it was.
[[nodiscard]] AIErr addPointT(const AIRealBezier* bezier, AIPathSegment* segments, int16_t index, int16_t last, double t);

// Both coordinates differ by at most tolerance. Inline: the refit asks it twice a piece.
inline bool areNearRealPoints(const AIRealPoint* a, const AIRealPoint* b, double tolerance) {
  return std::abs(double(a->h) - b->h) <= tolerance && std::abs(double(a->v) - b->v) <= tolerance;
}

// Borders count as inside (rectangles have top >= bottom).
bool insideRealRect(const AIRealPoint& point, const AIRealRect& rect);

// Whether the curve enters the rectangle, walking its parameter in steps of
// about a point of length from both ends; *t gets the middle of the first and
// last parameters found inside (or the one found). Leaves *t when it does not.
// The host's error measuring the curve is answered.
[[nodiscard]] AIErr IntersectsRect_qvr(const AIRealBezier* bezier, const AIRealRect* rect, double* t, bool* meets);
