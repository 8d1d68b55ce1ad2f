#include "ArtMoves.h"

#include "FiniteExtents.h"
#include "core/ArtChildren.h"

AIErr transformLeaves(AIArtHandle art, const AIRealMatrix& matrix, int32_t options) {
  if (AIErr err = checkFiniteMatrix(matrix)) return err;
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
  if (type != kGroupArt && type != kCompoundPathArt) return sAITransformArt->TransformArt(art, &matrix, 1, options);
  return forEachChild(art, [&matrix, options](AIArtHandle child) { return transformLeaves(child, matrix, options); });
}

AIErr translateArt(AIArtHandle art, AIReal dx, AIReal dy) {
  AIRealMatrix matrix{};
  sAIRealMath->AIRealMatrixSetTranslate(&matrix, dx, dy);
  return transformLeaves(art, matrix, kTransformObjects);
}

Vector polar(double length, double angle) {
  return {sAIRealMath->AIRealMul(AIReal(length), sAIRealMath->AIRealCos(AIReal(angle))),
          sAIRealMath->AIRealMul(AIReal(length), sAIRealMath->AIRealSin(AIReal(angle)))};
}

AIErr moveBy(AIArtHandle art, bool when, const Vector& by) {
  return when ? translateArt(art, AIReal(by.x), AIReal(by.y)) : kNoErr;
}
