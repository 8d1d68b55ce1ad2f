/*
 * Composes a copy's turn, scale and shift into one matrix and hands it to transformLeaves, in two
 * passes when rot1 is close to a multiple of pi.
 */
#include "CopyTransform.h"

#include "ArtMoves.h"
#include "NearPiRotation.h"
#include "framework/Suites.h"

AIRealMatrix copyTransformMatrix(const CopyTransform& t, const AIRealPoint& centre) {
  AIRealMatrix m{};
  // Brings the centre to the origin, because the turns and the scale act about the origin; the
  // last step takes it back.
  sAIRealMath->AIRealMatrixSetTranslate(&m, -centre.h, -centre.v);
  if (t.rot1 != 0) sAIRealMath->AIRealMatrixConcatRotate(&m, AIReal(t.rot1));
  if (t.sx != 1 || t.sy != 1) sAIRealMath->AIRealMatrixConcatScale(&m, AIReal(t.sx), AIReal(t.sy));
  if (t.rot2 != 0) sAIRealMath->AIRealMatrixConcatRotate(&m, AIReal(t.rot2));
  sAIRealMath->AIRealMatrixConcatTranslate(&m, AIReal(t.tx), AIReal(t.ty));
  sAIRealMath->AIRealMatrixConcatTranslate(&m, centre.h, centre.v);
  return m;
}

AIErr transformCopy(AIArtHandle art, const CopyTransform& t, const AIRealPoint& centre) {
  return transformLeaves(art, copyTransformMatrix(t, centre), kCopyTransformOptions);
}

AIErr transformCopyAvoidingMultiplesOfPi(AIArtHandle art, const CopyTransform& t, const AIRealPoint& centre) {
  return rotateAvoidingMultiplesOfPi(t.rot1, [&](double angle, bool rotationOnly) {
    // The rotation-only pass starts from an identity transform. Passing t both times would scale
    // and move the copy twice.
    CopyTransform step = rotationOnly ? CopyTransform{} : t;
    step.rot1 = angle;
    return transformCopy(art, step, centre);
  });
}
