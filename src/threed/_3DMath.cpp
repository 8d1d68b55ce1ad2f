#include "_3DMath.h"

#include <cmath>

double divide3D(double a, double b) { return b == 0 ? std::copysign(k3DHuge, a) : a / b; }

bool overflows3D(double value) { return !(value < k3DHuge && value > -k3DHuge); }

void AIReal3DMatrixSetRotateXYZ(AIReal3DMatrix* m, double a, double b, double c) {
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c),
               sc = std::sin(c);
  // Rx(a) · Ry(b) · Rz(c), multiplied out.
  *m = {{cb * cc, -cb * sc, sb,                                //
         sa * sb * cc + ca * sc, -sa * sb * sc + ca * cc, -sa * cb,  //
         -ca * sb * cc + sa * sc, ca * sb * sc + sa * cc, ca * cb}};
}

void AIReal3DMatrixXformPoint(const AIReal3DMatrix* m, const AIReal3DPoint* in, AIReal3DPoint* out) {
  const double* r = m->m;
  const AIReal3DPoint p = *in;
  *out = {r[0] * p.x + r[1] * p.y + r[2] * p.z, r[3] * p.x + r[4] * p.y + r[5] * p.z,
          r[6] * p.x + r[7] * p.y + r[8] * p.z};
}

void rotateAboutX3D(AIReal3DPoint* p, double angle) {
  const double c = std::cos(angle), s = std::sin(angle), y = p->y, z = p->z;
  p->y = c * y - s * z;
  p->z = s * y + c * z;
}

void project3D(double distance, const AIReal3DPoint* p, AIReal2DPoint* out) {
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

AIErr map3DPoint(const _3DTFilterParams* record, AIRealPoint* point, double* z) {
  const AIReal2DPoint core = record->core;
  AIReal3DPoint q = {point->h - core.h, point->v - core.v, 0};
  if (AIErr err = record->pointProc(record, &q)) return err;
  AIReal2DPoint seen{};
  project3D(record->persDistance, &q, &seen);
  *z = q.z;
  *point = {static_cast<AIReal>(seen.h + core.h), static_cast<AIReal>(seen.v + core.v)};
  return kNoErr;
}
