/*
 * Provides rotations as one matrix for three angles and as a direct turn about X, both with the
 * same sense of rotation.
 */
#include "_3DMath.h"

void AIReal3DMatrixSetRotateXYZ(AIReal3DMatrix* m, double a, double b, double c) {
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c),
               sc = std::sin(c);
  // Rx(a) · Ry(b) · Rz(c), multiplied out.
  *m = {{cb * cc, -cb * sc, sb,                                //
         sa * sb * cc + ca * sc, -sa * sb * sc + ca * cc, -sa * cb,  //
         -ca * sb * cc + sa * sc, ca * sb * sc + sa * cc, ca * cb}};
}

// Reads y and z before writing either; a quarter turn takes (0, 1, 0) to (0, 0, 1).
void rotateAboutX3D(AIReal3DPoint* p, double angle) {
  const double c = std::cos(angle), s = std::sin(angle), y = p->y, z = p->z;
  p->y = c * y - s * z;
  p->z = s * y + c * z;
}
