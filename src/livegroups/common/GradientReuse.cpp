/*
 * Looks through the document's gradients for one whose type and stop list equal the wanted ones,
 * so that a caller can share it. findGradient reads a candidate's stops with gradientStops and
 * compares them pair by pair; numbers must be exactly equal, with no tolerance.
 */
#include "GradientReuse.h"

#include <algorithm>

#include "framework/Suites.h"

namespace {

int componentsOf(AIColorTag kind) { return kind == kGrayColor ? 1 : kind == kThreeColor ? 3 : 4; }

bool sameColor(const AIColor& a, const AIColor& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == kCustomColor) return a.c.c.color == b.c.c.color && a.c.c.tint == b.c.c.tint;
  // Walks the colour union from cyan as an array of reals: gray compares one, three-component
  // colour three, and the remaining kinds four.
  const AIReal* u = &a.c.f.cyan;
  const AIReal* v = &b.c.f.cyan;
  return std::equal(u, u + componentsOf(a.kind), v);
}

bool sameStop(const AIGradientStop& a, const AIGradientStop& b) {
  return a.midPoint == b.midPoint && a.rampPoint == b.rampPoint && a.opacity == b.opacity &&
         sameColor(a.color, b.color);
}

}  // namespace

AIErr gradientStops(AIGradientHandle gradient, std::vector<AIGradientStop>& stops) {
  int16_t count = 0;
  if (AIErr err = sAIGradient->GetGradientStopCount(gradient, &count)) return err;
  stops.resize(std::max<int16_t>(count, 0));
  for (int16_t k = 0; k < count; ++k)
    if (AIErr err = sAIGradient->GetNthGradientStop(gradient, k, &stops[k])) return err;
  return kNoErr;
}

AIErr findGradient(int16_t type, const std::vector<AIGradientStop>& stops, AIGradientHandle& found) {
  found = nullptr;
  int32_t count = 0;
  if (AIErr err = sAIGradient->CountGradients(&count)) return err;
  std::vector<AIGradientStop> theirs;
  for (int32_t n = 0; n < count && !found; ++n) {
    AIGradientHandle candidate = nullptr;
    int16_t theirType = 0;
    if (AIErr err = sAIGradient->GetNthGradient(n, &candidate)) return err;
    if (AIErr err = sAIGradient->GetGradientType(candidate, &theirType)) return err;
    if (theirType != type) continue;
    if (AIErr err = gradientStops(candidate, theirs)) return err;
    // The four-iterator form compares lengths too, so a two-stop gradient does not match the first
    // two stops of a longer one.
    if (std::equal(stops.begin(), stops.end(), theirs.begin(), theirs.end(), sameStop)) found = candidate;
  }
  return kNoErr;
}
