/*
 * Supplies the arithmetic, point, rectangle and matrix calls of the real math suite as a table of
 * functions without state. The calls work on the caller's pointers without null checks, and apart
 * from the matrix inversion they report no errors. The entries are matched to the suite's members
 * by position. Several neighbours, such as sine and cosine, share a signature, so swapping them
 * would still compile.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "../SuiteSupport.h"
#include "AIErrors.h"
#include "DocumentSuites.h"
#include "document/Matrix.h"

namespace kxhost {
namespace {

using doc::concat;

// In single precision the huge value does not fit: the largest real stands in.
const AIReal kHuge = AIReal(std::min<double>(kAIRealHuge, std::numeric_limits<AIReal>::max()));

}  // namespace

extern const AIRealMathSuite kRealMathSuite = {
    [](AIReal a, AIReal b) -> AIReal {
      if (b == 0) return a < 0 ? -kHuge : kHuge;
      return a / b;
    },
    [](AIReal a, AIReal b) -> AIReal { return a * b; },
    [](AIReal a) -> AIReal { return std::sqrt(a); },
    [](AIReal a) -> AIReal { return std::sin(a); },
    [](AIReal a) -> AIReal { return std::cos(a); },
    [](AIReal y, AIReal x) -> AIReal { return std::atan2(y, x); },

    [](const AIRealPoint* a, const AIRealPoint* b, AIRealPoint* r) {
      *r = {a->h + b->h, a->v + b->v};
    },
    [](const AIRealPoint* a, const AIRealPoint* b, AIRealPoint* r) {
      *r = {a->h - b->h, a->v - b->v};
    },
    [](const AIRealPoint* a, const AIRealPoint* b) -> AIReal {
      // The differences are taken in double, so two distant points don't overflow before hypot.
      return AIReal(std::hypot(double(b->h) - a->h, double(b->v) - a->v));
    },
    [](const AIRealPoint* a, const AIRealPoint* b) -> AIReal {
      // The direction from a to b in radians: from (0, 0) to (0, 1) it is about 1.5708. Equal
      // points give 0.
      return AIReal(std::atan2(double(b->v) - a->v, double(b->h) - a->h));
    },
    [](AIReal length, AIReal angle, AIRealPoint* r) {
      *r = {AIReal(length * std::cos(double(angle))), AIReal(length * std::sin(double(angle)))};
    },
    [](const AIRealPoint* a, const AIRealPoint* b) -> ASBoolean { return a->h == b->h && a->v == b->v; },
    [](const AIRealPoint* a, const AIRealPoint* b, AIReal tolerance) -> ASBoolean {
      // The tolerance holds per axis, limit included. With tolerance 3, (0, 0) and (3, 3) are
      // equal although they lie about 4.24 apart.
      return std::fabs(a->h - b->h) <= tolerance && std::fabs(a->v - b->v) <= tolerance;
    },

    [](const AIRealPoint* p, const AIRealRect* r) -> ASBoolean {
      // Points on the edges count as inside. Top is the larger v, as v grows upwards here.
      return p->h >= r->left && p->h <= r->right && p->v >= r->bottom && p->v <= r->top;
    },
    [](const AIRealRect* a, const AIRealRect* b, AIRealRect* r) {
      *r = {std::min(a->left, b->left), std::max(a->top, b->top), std::max(a->right, b->right),
            std::min(a->bottom, b->bottom)};
    },
    [](const AIRealRect* a, const AIRealRect* b, AIRealRect* r) -> ASBoolean {
      // The overlap takes the inner edges: left 0 to right 10 and left 5 to right 15 give 5 to 10.
      // It is built in a local, so r may point to a or b.
      AIRealRect x{std::max(a->left, b->left), std::min(a->top, b->top), std::min(a->right, b->right),
                   std::max(a->bottom, b->bottom)};
      // Rectangles that just touch still meet, with an overlap of zero width or height. Otherwise
      // r becomes all zeros.
      bool meet = x.left <= x.right && x.bottom <= x.top;
      *r = meet ? x : AIRealRect{0, 0, 0, 0};
      return meet;
    },
    [](AIRealRect* r, AIReal h, AIReal v) {
      // Both edges of an axis move by the same amount, which keeps the size.
      r->left += h;
      r->right += h;
      r->top += v;
      r->bottom += v;
    },

    [](AIRealMatrix* m) { *m = doc::identityMatrix(); },
    [](AIRealMatrix* m, AIReal tx, AIReal ty) { *m = doc::translateMatrix(tx, ty); },
    [](AIRealMatrix* m, AIReal sx, AIReal sy) { *m = doc::scaleMatrix(sx, sy); },
    [](AIRealMatrix* m, AIReal angle) { *m = doc::rotateMatrix(angle); },
    [](const AIRealMatrix* a, const AIRealMatrix* b, AIRealMatrix* r) { *r = concat(*a, *b); },
    [](AIRealMatrix* m, AIReal tx, AIReal ty) { *m = concat(*m, doc::translateMatrix(tx, ty)); },
    [](AIRealMatrix* m, AIReal sx, AIReal sy) { *m = concat(*m, doc::scaleMatrix(sx, sy)); },
    [](AIRealMatrix* m, AIReal angle) { *m = concat(*m, doc::rotateMatrix(angle)); },
    [](AIRealMatrix* m) -> AIErr {
      // A failure that the host holds for this call ends it with the matrix unchanged.
      if (AIErr err = host().failures().take("AIRealMatrixInvert")) return err;
      // Double keeps the products of two reals from overflowing and loses less when they nearly
      // cancel.
      double det = double(m->a) * m->d - double(m->b) * m->c;
      // A matrix without an inverse, or with entries that aren't finite, is refused and left as it
      // was.
      if (det == 0 || !std::isfinite(det)) return kBadParameterErr;
      double a = m->d / det, b = -m->b / det, c = -m->c / det, d = m->a / det;
      // Uses the inverted a to d with the old translation, so m is written after both are known.
      // Scale 2 with tx 10 has det 4 and a 0.5, and its new tx is -5.
      double tx = -(a * m->tx + c * m->ty), ty = -(b * m->tx + d * m->ty);
      *m = {AIReal(a), AIReal(b), AIReal(c), AIReal(d), AIReal(tx), AIReal(ty)};
      return kNoErr;
    },
    [](const AIRealMatrix* m) -> ASBoolean {
      // An exact comparison: a matrix that rounding has moved slightly off identity answers false.
      return m->a == 1 && m->b == 0 && m->c == 0 && m->d == 1 && m->tx == 0 && m->ty == 0;
    },
    [](const AIRealMatrix* m, const AIRealPoint* p, AIRealPoint* r) { *r = doc::apply(*m, *p); },
};

}  // namespace kxhost
