#include "ArtMoves.h"

#include "AITransformArt.h"
#include "core/ArtChildren.h"

AIErr transformLeaves(AIArtHandle art, const AIRealMatrix& matrix) {
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
  if (type != kGroupArt && type != kCompoundPathArt)
    return sAITransformArt->TransformArt(art, &matrix, 1, kTransformObjects);
  return forEachChild(art, [&matrix](AIArtHandle child) { return transformLeaves(child, matrix); });
}

AIErr translateArt(AIArtHandle art, AIReal dx, AIReal dy) {
  AIRealMatrix matrix{};
  sAIRealMath->AIRealMatrixSetTranslate(&matrix, dx, dy);
  return transformLeaves(art, matrix);
}
