// Cubic Bezier curves in real coordinates: points, division and arc length.
#pragma once
#include "AITypes.h"

#define kAIRealBezierSuite "AI Real Bezier Suite"

// p0 and p3 are the ends, p1 and p2 the handles.
struct AIRealBezier {
  AIRealPoint p0;
  AIRealPoint p1;
  AIRealPoint p2;
  AIRealPoint p3;
};

// Every call answers kBadParameterErr for a null pointer, a curve with a
// coordinate that is not finite, or a parameter t outside 0..1, and then leaves
// its outputs untouched. Lengths are measured within `flatness` (> 0) of the
// true arc length.
struct AIRealBezierSuite {
  AIErr (*Evaluate)(const AIRealBezier* bezier, AIReal t, AIRealPoint* point) KX_NODISCARD;
  // A vector along the direction of travel at t: the derivative, or where it
  // vanishes (a handle on its anchor, a cusp) the limit of its direction. Zero
  // only when the whole curve is one point.
  AIErr (*Tangent)(const AIRealBezier* bezier, AIReal t, AIRealPoint* tangent) KX_NODISCARD;
  // Splits at t (de Casteljau): first runs from p0 to the point at t, second
  // from there to p3. Either output may be null.
  AIErr (*Divide)(const AIRealBezier* bezier, AIReal t, AIRealBezier* first, AIRealBezier* second) KX_NODISCARD;
  AIErr (*Length)(const AIRealBezier* bezier, AIReal flatness, AIReal* length) KX_NODISCARD;
  // The parameter at which the arc length from p0 equals length: 0 for a
  // length of 0 or less, 1 for the whole length or more.
  AIErr (*TAtLength)(const AIRealBezier* bezier, AIReal length, AIReal flatness, AIReal* t) KX_NODISCARD;
};
