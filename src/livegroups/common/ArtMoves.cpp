#include "ArtMoves.h"

#include "AITransformArt.h"
#include "framework/Suites.h"

AIErr transformLeaves(AIArtHandle art, const AIRealMatrix& matrix) {
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
  if (type != kGroupArt && type != kCompoundPathArt)
    return sAITransformArt->TransformArt(art, &matrix, 1, kTransformObjects);
  AIArtHandle child = nullptr;
  if (AIErr err = sAIArt->GetArtFirstChild(art, &child)) return err;
  while (child) {
    if (AIErr err = transformLeaves(child, matrix)) return err;
    if (AIErr err = sAIArt->GetArtSibling(child, &child)) return err;
  }
  return kNoErr;
}

AIErr translateArt(AIArtHandle art, AIReal dx, AIReal dy) {
  AIRealMatrix matrix{};
  sAIRealMath->AIRealMatrixSetTranslate(&matrix, dx, dy);
  return transformLeaves(art, matrix);
}
