/*
 * Builds the mask of a clipping group from a source's outline. The art type decides how the copy
 * is made, and mask then holds the new art that makeClipMask turns into an unpainted clipping
 * path.
 */
#include "ClippingPaths.h"

#include "AIPathStyle.h"
#include "core/ArtChildren.h"

namespace {

// A path or compound path as its clipping group's mask, unpainted.
[[nodiscard]] AIErr makeClipMask(AIArtHandle art) {
  // The whole style is read first and written back with three fields changed, so its other
  // settings stay as they were.
  AIPathStyle style{};
  if (AIErr err = sAIPathStyle->GetPathStyle(art, &style)) return err;
  style.fillPaint = false;
  style.strokePaint = false;
  style.clip = true;
  return sAIPathStyle->SetPathStyle(art, &style);
}

// Copies every path inside the art to the bottom of the compound path.
[[nodiscard]] AIErr copyPaths(AIArtHandle compound, AIArtHandle art) {
  return forEachLeafOf(art, [compound](AIArtHandle leaf, int16_t type) {
    AIArtHandle copy = nullptr;
    // Leaves other than paths are passed over with success, so they do not end the walk.
    return type == kPathArt ? sAIArt->DuplicateArt(leaf, kPlaceInsideOnBottom, compound, &copy) : kNoErr;
  });
}

}  // namespace

AIErr constructClippingPaths(AIArtHandle dest, AIArtHandle src) {
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(src, &type)) return err;
  AIArtHandle mask = nullptr;
  switch (type) {
    case kTextArt:
      // Text is finished once copied: it returns here and never reaches makeClipMask.
      return sAIArt->DuplicateArt(src, kPlaceInsideOnBottom, dest, &mask);
    case kPathArt:
    case kCompoundPathArt:
      if (AIErr err = sAIArt->DuplicateArt(src, kPlaceInsideOnBottom, dest, &mask)) return err;
      break;
    case kGroupArt:
      if (AIErr err = sAIArt->NewArt(kCompoundPathArt, kPlaceInsideOnTop, dest, &mask)) return err;
      if (AIErr err = copyPaths(mask, src)) return err;
      break;
    default:
      return kNoErr;
  }
  return makeClipMask(mask);
}
