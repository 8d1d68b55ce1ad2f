/*
 * Builds the Emboss result from shifted, shaded duplicates of the source. generateEmboss turns the
 * record into a Copies plan, checks the amount of work before any duplicate is made, and lets
 * constructNested call constructCopies with each container and source.
 */
#include "EmbossGenerator.h"

#include "EmbossPGLimits.h"
#include "EmbossPGParams.h"
#include "EmbossStyling.h"
#include "framework/Suites.h"
#include "livegroups/common/ArtMoves.h"
#include "livegroups/common/NestedCopies.h"
#include "livegroups/common/PolarVector.h"
#include "livegroups/common/WorkBound.h"

namespace {

struct Copies {
  int32_t count;
  bool highlights;
  bool shadows;
  AIRealPoint light;  // to the farthest highlight
  double contrast;
};

// A copy at the bottom of the container, shaded by v and moved by d.
[[nodiscard]] AIErr shadedCopy(AIArtHandle container, AIArtHandle source, double v, AIRealPoint d) {
  // Each new copy goes beneath the earlier ones, so the near, weakly shaded copies cover the far,
  // strongly shaded ones.
  AIArtHandle copy = nullptr;
  if (AIErr err = sAIArt->DuplicateArt(source, kPlaceInsideOnBottom, container, &copy)) return err;
  if (AIErr err = setArtStyle(copy, v)) return err;
  return translateArt(copy, d.h, d.v);
}

[[nodiscard]] AIErr constructCopies(AIArtHandle container, AIArtHandle source, const Copies& c) {
  for (int32_t i = 1; i <= c.count; ++i) {
    // Runs up to exactly 1 at the last copy. With 4 copies, a light vector of (8, 0) and contrast
    // 0.6, the first copy moves by 2 and is shaded by 0.15, the last by 8 and 0.6.
    const double part = double(i) / c.count;
    const AIRealPoint d = {AIReal(c.light.h * part), AIReal(c.light.v * part)};
    const double v = c.contrast * part;
    if (c.highlights)
      if (AIErr err = shadedCopy(container, source, -v, d)) return err;
    if (c.shadows)
      if (AIErr err = shadedCopy(container, source, v, {-d.h, -d.v})) return err;
  }
  AIArtHandle plain = nullptr;
  // Placed above the container, not in it, so the unchanged copy covers all the shaded ones.
  return sAIArt->DuplicateArt(source, kPlaceAbove, container, &plain);
}

}  // namespace

AIErr generateEmboss(const GeneratorArt& art, const void* record) {
  const auto& p = *static_cast<const EmbossPGParams*>(record);
  // A style outside the table matches neither exclusion and makes both kinds, as Normal does.
  Copies copies{p.step, p.embossStyle != kEmbossShadowOnly, p.embossStyle != kEmbossHighlightOnly, {}, p.contrast};
  // Must come before the work check and the loop, which both rely on a count from 1 to 1000.
  clampToRange(copies.count, kEmbossStepRange);
  const int kinds = copies.highlights && copies.shadows ? 2 : 1;
  // Normal with 10 steps counts as 2 * 10 + 1 = 21 copies, the 1 being the unchanged copy.
  if (AIErr err = checkWorkBound(double(kinds) * copies.count + 1, art.copy)) return err;
  copies.light = polarVector(p.offset, p.angle);
  if (p.reverseEmobss_f) copies.light = {-copies.light.h, -copies.light.v};
  return constructNested(art.workGroup, art.copy, [&copies](AIArtHandle container, AIArtHandle source) {
    return constructCopies(container, source, copies);
  });
}
