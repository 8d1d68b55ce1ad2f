/*
 * Turns each source piece into a chain of scaled, turned and shifted copies. generateGeneration
 * checks the work bound before it makes any art, then passes each piece to chainOf. That measures
 * the piece, takes the placements from generationChain and duplicates the piece once for each.
 */
#include "GenerationGenerator.h"

#include <cmath>

#include "framework/Suites.h"
#include "livegroups/common/CopyTransforms.h"
#include "livegroups/common/SourceChain.h"
#include "livegroups/common/SpacingStyle.h"
#include "livegroups/common/WorkBound.h"

namespace {

bool finiteInReals(double value) { return std::isfinite(static_cast<AIReal>(value)); }

// The copy's bounds stay finite: its size against the piece and its offset.
bool fits(const GenerationCopy& c, double extent) {
  return finiteInReals(c.size * extent) && finiteInReals(c.dx) && finiteInReals(c.dy);
}

[[nodiscard]] AIErr chainOf(AIArtHandle piece, AIArtHandle into, const GenerationPGParams& p) {
  AIRealRect b{};
  if (AIErr err = sAIArt->GetArtTransformBounds(piece, nullptr, kNoStrokeBounds, &b)) return err;
  const AIRealPoint centre = {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
  const double w = b.right - b.left;
  const double h = b.top - b.bottom;
  const int16_t order = p.paintOrder == 0 ? kPlaceInsideOnTop : kPlaceInsideOnBottom;
  // Each copy is made from the piece itself and placed about the same centre, so the offsets are
  // totals, not steps from the previous copy.
  for (const GenerationCopy& c : generationChain(p, w, std::max(w, h))) {
    AIArtHandle copy = nullptr;
    if (AIErr err = sAIArt->DuplicateArt(piece, order, into, &copy)) return err;
    const CopyTransform t = {.tx = c.dx, .ty = c.dy, .rot1 = c.rotation, .sx = c.size, .sy = c.size};
    if (AIErr err = transformCopyAvoidingMultiplesOfPi(copy, t, centre)) return err;
  }
  return kNoErr;
}

}  // namespace

std::vector<GenerationCopy> generationChain(const GenerationPGParams& p, double width, double extent) {
  // A relative move multiplies the width, so a piece of zero width gets no shift.
  const double d = p.moveStyle == kSpacingRelative ? p.move * width : p.move;
  std::vector<GenerationCopy> chain;
  GenerationCopy c = {0, 0, 0, 1};
  for (int32_t i = 0; i < p.copyNum && fits(c, extent); ++i) {
    chain.push_back(c);
    c.rotation += p.rotRatio;
    // The turn is already added here: with angle 0 and rotRatio 15 degrees, the first step heads
    // 15 degrees.
    const AIReal heading = AIReal(p.angle + c.rotation);
    const double next = p.sizeRatio * c.size;
    // The mean of both sizes scales the step: with d 100 and ratio 0.9 the steps are 95, then
    // 85.5.
    const double step = d * (c.size + next) / 2;
    c.dx += step * sAIRealMath->AIRealCos(heading);
    c.dy += step * sAIRealMath->AIRealSin(heading);
    c.size = next;
  }
  return chain;
}

AIErr generateGeneration(const GeneratorArt& art, const void* record) {
  const auto& p = *static_cast<const GenerationPGParams*>(record);
  if (AIErr err = checkChainWorkBound(p.copyNum, art.copy)) return err;
  return forEachInChain(art.copy, [&](AIArtHandle piece) { return chainOf(piece, art.workGroup, p); });
}
