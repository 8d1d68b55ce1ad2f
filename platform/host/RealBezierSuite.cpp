/*
 * Fills the suite table with functions that check a plug-in's arguments, turn its curve into the
 * host's Cubic, leave the mathematics to BezierMath.h and turn the result back. Each first asks
 * the host's failures for an error under its own name, and returns one it gets before looking at
 * the arguments. An output is written only once the checks have passed, so a refused call leaves
 * it as it was.
 */
#include "RealBezierSuite.h"

#include <cmath>

#include "AIErrors.h"
#include "BezierMath.h"
#include "SuiteSupport.h"

namespace kxhost {
namespace {

bool finite(const AIRealPoint& p) { return std::isfinite(p.h) && std::isfinite(p.v); }

// A null curve is refused here, so the functions may read through the pointer once this has
// passed.
bool validCurve(const AIRealBezier* b) { return b && finite(b->p0) && finite(b->p1) && finite(b->p2) && finite(b->p3); }

bool validT(AIReal t) { return t >= 0 && t <= 1; }  // false for NaN too
bool validFlatness(AIReal flatness) { return std::isfinite(flatness) && flatness > 0; }

CubicPoint toCubic(const AIRealPoint& p) { return {p.h, p.v}; }
AIRealPoint toReal(const CubicPoint& p) { return {static_cast<AIReal>(p.h), static_cast<AIReal>(p.v)}; }

Cubic toCubic(const AIRealBezier& b) { return {toCubic(b.p0), toCubic(b.p1), toCubic(b.p2), toCubic(b.p3)}; }
AIRealBezier toReal(const Cubic& c) { return {toReal(c.p0), toReal(c.p1), toReal(c.p2), toReal(c.p3)}; }

}  // namespace

const AIRealBezierSuite kRealBezierSuite = {
    [](const AIRealBezier* bezier, AIReal t, AIRealPoint* point) {
      if (AIErr err = host().failures().take("Evaluate")) return err;
      if (!validCurve(bezier) || !validT(t) || !point) return kBadParameterErr;
      *point = toReal(cubicPointAt(toCubic(*bezier), t));
      return kNoErr;
    },
    [](const AIRealBezier* bezier, AIReal t, AIRealPoint* tangent) {
      if (AIErr err = host().failures().take("Tangent")) return err;
      if (!validCurve(bezier) || !validT(t) || !tangent) return kBadParameterErr;
      *tangent = toReal(cubicTangentAt(toCubic(*bezier), t));
      return kNoErr;
    },
    [](const AIRealBezier* bezier, AIReal t, AIRealBezier* first, AIRealBezier* second) {
      if (AIErr err = host().failures().take("Divide")) return err;
      if (!validCurve(bezier) || !validT(t)) return kBadParameterErr;
      Cubic a, b;
      divideCubic(toCubic(*bezier), t, a, b);
      // Both halves are worked out from a copy before either is written, so first or second may be
      // the input curve itself; a null one is skipped.
      if (first) *first = toReal(a);
      if (second) *second = toReal(b);
      return kNoErr;
    },
    [](const AIRealBezier* bezier, AIReal flatness, AIReal* length) {
      if (AIErr err = host().failures().take("Length")) return err;
      if (!validCurve(bezier) || !validFlatness(flatness) || !length) return kBadParameterErr;
      *length = static_cast<AIReal>(cubicArcLength(toCubic(*bezier), 0, 1, flatness));
      return kNoErr;
    },
    [](const AIRealBezier* bezier, AIReal length, AIReal flatness, AIReal* t) {
      if (AIErr err = host().failures().take("TAtLength")) return err;
      // Only NaN is refused as a length: a negative or infinite one goes on to cubicTAtLength.
      if (!validCurve(bezier) || std::isnan(length) || !validFlatness(flatness) || !t) return kBadParameterErr;
      *t = static_cast<AIReal>(cubicTAtLength(toCubic(*bezier), length, flatness));
      return kNoErr;
    },
};

}  // namespace kxhost
