// Affine matrices as the host composes them: concat(a, b) maps a point by a,
// then by b. Worked in double, stored as AIReal.
#pragma once
#include <cmath>

#include "AITypes.h"

namespace kxhost::doc {

inline AIRealMatrix identityMatrix() { return {1, 0, 0, 1, 0, 0}; }
inline AIRealMatrix translateMatrix(double tx, double ty) { return {1, 0, 0, 1, AIReal(tx), AIReal(ty)}; }
inline AIRealMatrix scaleMatrix(double sx, double sy) { return {AIReal(sx), 0, 0, AIReal(sy), 0, 0}; }
// Counterclockwise with y up.
inline AIRealMatrix rotateMatrix(double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  return {AIReal(c), AIReal(s), AIReal(-s), AIReal(c), 0, 0};
}

inline AIRealMatrix concat(const AIRealMatrix& a, const AIRealMatrix& b) {
  double aa = a.a, ab = a.b, ac = a.c, ad = a.d, atx = a.tx, aty = a.ty;
  return {AIReal(b.a * aa + b.c * ab), AIReal(b.b * aa + b.d * ab),          AIReal(b.a * ac + b.c * ad),
          AIReal(b.b * ac + b.d * ad), AIReal(b.a * atx + b.c * aty + b.tx), AIReal(b.b * atx + b.d * aty + b.ty)};
}

inline AIRealPoint apply(const AIRealMatrix& m, AIRealPoint p) {
  double x = p.h, y = p.v;
  return {AIReal(double(m.a) * x + double(m.c) * y + m.tx), AIReal(double(m.b) * x + double(m.d) * y + m.ty)};
}

}  // namespace kxhost::doc
