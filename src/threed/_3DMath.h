// The 3D engine's arithmetic, in double in every build: rotations, the
// perspective view, and a division that gives the huge value for a zero divisor.
#pragma once
#include <cmath>

#include "AIErrors.h"
#include "_3DTFilterParams.h"

// A tenth of the largest double: what a division by zero gives, and the size
// at which a product or quotient counts as an overflow.
constexpr double k3DHuge = 1.7976931348623158e307;
constexpr AIErr k3DOverflowErr = kx_fourcc("!oVf");

// a / b; a zero b gives the huge value with a's sign.
inline double divide3D(double a, double b) { return b == 0 ? std::copysign(k3DHuge, a) : a / b; }
// Whether a value is the huge value or beyond, either sign (or not a number).
inline bool overflows3D(double value) { return !(value < k3DHuge && value > -k3DHuge); }

// m = Rx(a) · Ry(b) · Rz(c): a point turns about Z, then Y, then X (radians).
void AIReal3DMatrixSetRotateXYZ(AIReal3DMatrix* m, double a, double b, double c);
// out = m · in; in and out may be the same point.
inline void AIReal3DMatrixXformPoint(const AIReal3DMatrix* m, const AIReal3DPoint* in, AIReal3DPoint* out) {
  const double* r = m->m;
  const AIReal3DPoint p = *in;
  *out = {r[0] * p.x + r[1] * p.y + r[2] * p.z, r[3] * p.x + r[4] * p.y + r[5] * p.z,
          r[6] * p.x + r[7] * p.y + r[8] * p.z};
}
// Turns p about the X axis by angle (radians).
void rotateAboutX3D(AIReal3DPoint* p, double angle);
// The eye on the z axis at distance D, the picture plane z = 0: the point seen.
// A huge D, or a point at the eye's depth, is seen parallel.
inline void project3D(double distance, const AIReal3DPoint* p, AIReal2DPoint* out) {
  if (overflows3D(distance)) {
    *out = {p->x, p->y};
    return;
  }
  const double f = divide3D(distance, distance - p->z);
  if (overflows3D(f))
    *out = {p->x, p->y};
  else
    *out = {p->x * f, p->y * f};
}

// Maps a point of the art as the record's kind sees it: relative to the core
// with z = 0 through the point procedure, then in perspective. *z gets the
// mapped depth. 0, or the procedure's error (the point left as it was).
// Inline, as the refit maps every probe through it.
[[nodiscard]] inline AIErr map3DPoint(const _3DTFilterParams* record, AIRealPoint* point, double* z) {
  const AIReal2DPoint core = record->core;
  AIReal3DPoint q = {point->h - core.h, point->v - core.v, 0};
  if (AIErr err = record->pointProc(record, &q)) return err;
  AIReal2DPoint seen{};
  project3D(record->persDistance, &q, &seen);
  *z = q.z;
  *point = {static_cast<AIReal>(seen.h + core.h), static_cast<AIReal>(seen.v + core.v)};
  return kNoErr;
}
