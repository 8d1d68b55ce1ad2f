#include "CutoutGenerator.h"

#include "AIGroup.h"
#include "CutoutPGLimits.h"
#include "CutoutPGParams.h"
#include "CutoutStyling.h"
#include "core/PathStyleHelpers.h"
#include "framework/Suites.h"
#include "livegroups/common/ArtMoves.h"
#include "livegroups/common/ClippingPaths.h"
#include "livegroups/common/NestedCopies.h"
#include "livegroups/common/PolarVector.h"
#include "livegroups/common/WorkBound.h"

namespace {

struct Bands {
  int32_t count;
  double width;  // of the widest, 2 B
  double shade;  // of the widest, A
  AIRealPoint v;
};

[[nodiscard]] AIErr translate(AIArtHandle art, AIRealPoint v) { return translateArt(art, v.h, v.v); }

// One clipped band group for a path, compound path or old text.
[[nodiscard]] AIErr constructBands(AIArtHandle dest, AIArtHandle src, const Bands& b) {
  if (AIErr err = makeupNonStrokePathArtStyle(src)) return err;
  AIArtHandle band = nullptr;
  if (AIErr err = sAIArt->NewArt(kGroupArt, kPlaceInsideOnBottom, dest, &band)) return err;
  AIArtHandle copy = nullptr;
  if (AIErr err = sAIArt->DuplicateArt(src, kPlaceInsideOnTop, band, &copy)) return err;
  for (int32_t i = 0; i < b.count; ++i) {
    const double w = b.width - i * b.width / b.count;
    const double s = b.shade - i * b.shade / b.count;
    if (AIErr err = setArtStyle(copy, w, i != 0, false, s)) return err;
    if (AIErr err = translate(copy, b.v)) return err;
    if (AIErr err = sAIArt->DuplicateArt(src, kPlaceInsideOnTop, band, &copy)) return err;
  }
  if (AIErr err = translate(copy, b.v)) return err;
  if (AIErr err = constructClippingPaths(band, src)) return err;
  return sAIGroup->SetGroupClipped(band, true);
}

}  // namespace

AIErr generateCutout(const GeneratorArt& art, const void* record) {
  const auto& p = *static_cast<const CutoutPGParams*>(record);
  Bands bands{p.step, 2.0 * p.offset, p.contrast, {}};
  // The text of a live object is held to the ranges, but the record may come
  // from anywhere.
  clampToRange(bands.count, kCutoutStepRange);
  // The bands, the shifted copy and the outline.
  if (AIErr err = checkWorkBound(bands.count + 2.0, art.copy)) return err;
  const AIRealPoint light = polarVector(p.offset, p.angle);
  bands.v = {-light.h, -light.v};
  return constructNested(art.workGroup, art.copy,
                         [&bands](AIArtHandle dest, AIArtHandle src) { return constructBands(dest, src, bands); });
}
