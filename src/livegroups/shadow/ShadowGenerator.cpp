/*
 * Builds a shadow in up to three layers. A shaded, shifted copy goes to the bottom of the work
 * group, an unchanged copy goes above it, and on top comes a group with a second shaded copy,
 * clipped to the source's outline. That group shades the art itself where the shifted copy
 * overlaps it.
 */
#include "ShadowGenerator.h"

#include "AIGroup.h"
#include "ShadowPGParams.h"
#include "ShadowStyling.h"
#include "framework/Suites.h"
#include "livegroups/common/ArtMoves.h"
#include "livegroups/common/ClippingPaths.h"
#include "livegroups/common/PolarVector.h"
#include "livegroups/common/WorkBound.h"

namespace {

// The drop copy, the unchanged copy and the overlap's copy and outline.
constexpr double kCopies = 4;

// Other kinds of art get no shaded copy, and constructPGArt then returns without an error.
bool isShadowed(int16_t type) {
  return type == kGroupArt || type == kPathArt || type == kCompoundPathArt || type == kTextArt;
}

// The shaded copy at the bottom of dest, moved by v with its fills' and
// strokes' gradients and patterns.
[[nodiscard]] AIErr constructPGArt(AIArtHandle dest, AIArtHandle src, const ShadowPGParams& p, AIRealPoint v,
                     ShadowCopyMode mode) {
  int16_t type = kUnknownArt;
  // Returns the failure, or kNoErr when the type is merely one that takes no shadow.
  if (AIErr err = sAIArt->GetArtType(src, &type); err || !isShadowed(type)) return err;
  AIArtHandle copy = nullptr;
  if (AIErr err = sAIArt->DuplicateArt(src, kPlaceInsideOnBottom, dest, &copy)) return err;
  if (AIErr err = setArtStyle(copy, p.shadowDensity, p.transparency, mode)) return err;
  AIRealMatrix move{};
  sAIRealMath->AIRealMatrixSetTranslate(&move, v.h, v.v);
  return transformLeaves(copy, move, kCopyTransformOptions);
}

}  // namespace

AIErr generateShadow(const GeneratorArt& art, const void* record) {
  const auto& p = *static_cast<const ShadowPGParams*>(record);
  if (AIErr err = checkWorkBound(kCopies, art.copy)) return err;
  const AIRealPoint light = polarVector(p.offset, p.angle);
  // The shadow falls away from the light: offset 10 at angle 0 gives a light vector of (10, 0) and
  // a move of (-10, 0).
  const AIRealPoint v = {-light.h, -light.v};
  if (AIErr err = constructPGArt(art.workGroup, art.copy, p, v, kShadowDrop)) return err;
  AIArtHandle unchanged = nullptr;
  if (AIErr err = sAIArt->DuplicateArt(art.copy, kPlaceInsideOnTop, art.workGroup, &unchanged)) return err;
  // With no density or no transparency value the overlap is left out, and the two copies made so
  // far are the result. Written as a negated test, it also stops here for a NaN.
  if (!(p.shadowDensity > 0 && p.transparency > 0)) return kNoErr;
  AIArtHandle overlap = nullptr;
  if (AIErr err = sAIArt->NewArt(kGroupArt, kPlaceInsideOnTop, art.workGroup, &overlap)) return err;
  // The same move v as for the drop copy keeps the two shaded copies in line with each other.
  if (AIErr err = constructPGArt(overlap, art.copy, p, v, kShadowOverlap)) return err;
  // The outline comes from the unmoved source, and it has to be in the group before clipping is
  // switched on.
  if (AIErr err = constructClippingPaths(overlap, art.copy)) return err;
  return sAIGroup->SetGroupClipped(overlap, true);
}
