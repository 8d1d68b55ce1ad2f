// Real arithmetic, points, rectangles and matrices. Angles are in radians,
// counterclockwise with y up. A Concat call applies its transform after the
// matrix's own: ConcatRotate(m, a) maps a point first by m, then turns it by a.
#pragma once
#include "AITypes.h"

#define kAIRealMathSuite "AI Real Math Suite"

// What a division by zero gives, with the dividend's sign; with single-precision
// reals, the largest float.
constexpr double kAIRealHuge = 1.7976931348623158e307;

struct AIRealMathSuite {
  // a / b; a zero b gives kAIRealHuge with the sign of a (positive for a zero a).
  AIReal (*AIRealDiv)(AIReal a, AIReal b);
  AIReal (*AIRealMul)(AIReal a, AIReal b);
  AIReal (*AIRealSqrt)(AIReal a);
  AIReal (*AIRealSin)(AIReal a);
  AIReal (*AIRealCos)(AIReal a);
  AIReal (*AIRealATan2)(AIReal y, AIReal x);

  void (*AIRealPointAdd)(const AIRealPoint* a, const AIRealPoint* b, AIRealPoint* result);
  void (*AIRealPointSubtract)(const AIRealPoint* a, const AIRealPoint* b, AIRealPoint* result);
  AIReal (*AIRealPointLength)(const AIRealPoint* a, const AIRealPoint* b);  // the distance
  AIReal (*AIRealPointAngle)(const AIRealPoint* a, const AIRealPoint* b);   // of the vector a to b
  void (*AIRealPointLengthAngle)(AIReal length, AIReal angle, AIRealPoint* result);
  ASBoolean (*AIRealPointEqual)(const AIRealPoint* a, const AIRealPoint* b);  // exact
  ASBoolean (*AIRealPointClose)(const AIRealPoint* a, const AIRealPoint* b, AIReal tolerance);

  // Borders belong to the rectangle.
  ASBoolean (*AIRealPointInAIRealRect)(const AIRealPoint* p, const AIRealRect* r);
  void (*AIRealRectUnion)(const AIRealRect* a, const AIRealRect* b, AIRealRect* result);
  // False, with result zero, when the rectangles do not meet.
  ASBoolean (*AIRealRectIntersect)(const AIRealRect* a, const AIRealRect* b, AIRealRect* result);
  void (*AIRealRectOffset)(AIRealRect* r, AIReal h, AIReal v);

  void (*AIRealMatrixSetIdentity)(AIRealMatrix* m);
  void (*AIRealMatrixSetTranslate)(AIRealMatrix* m, AIReal tx, AIReal ty);
  void (*AIRealMatrixSetScale)(AIRealMatrix* m, AIReal sx, AIReal sy);
  void (*AIRealMatrixSetRotate)(AIRealMatrix* m, AIReal angle);
  // result = a followed by b.
  void (*AIRealMatrixConcat)(const AIRealMatrix* a, const AIRealMatrix* b, AIRealMatrix* result);
  void (*AIRealMatrixConcatTranslate)(AIRealMatrix* m, AIReal tx, AIReal ty);
  void (*AIRealMatrixConcatScale)(AIRealMatrix* m, AIReal sx, AIReal sy);
  void (*AIRealMatrixConcatRotate)(AIRealMatrix* m, AIReal angle);
  // kBadParameterErr for a singular matrix, which is left as it was.
  AIErr (*AIRealMatrixInvert)(AIRealMatrix* m) KX_NODISCARD;
  ASBoolean (*AIRealMatrixIsIdentity)(const AIRealMatrix* m);
  void (*AIRealMatrixXformPoint)(const AIRealMatrix* m, const AIRealPoint* p, AIRealPoint* result);
};
