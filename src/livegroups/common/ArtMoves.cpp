/*
 * Moves art by giving the host one matrix for each leaf, so the parts of a group keep their places
 * relative to each other. translateArt builds a shift matrix and moveBy goes through it, so both
 * rely on transformLeaves to refuse a matrix that is not finite before the first leaf is touched.
 */
#include "ArtMoves.h"

#include "FiniteExtents.h"
#include "core/ArtChildren.h"

AIErr transformLeaves(AIArtHandle art, const AIRealMatrix& matrix, int32_t options) {
  if (AIErr err = checkFiniteMatrix(matrix)) return err;
  return forEachLeafOf(art, [&matrix, options](AIArtHandle leaf, int16_t) {
    return sAITransformArt->TransformArt(leaf, &matrix, 1, options);
  });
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
