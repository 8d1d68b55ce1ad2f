/*
 * Tests colours, styles, dictionary entries, gradient stops and lists for infinities and NaNs,
 * changing nothing. Larger values are taken apart through the overloads: a style asks about its
 * two colours, and a pattern or gradient colour about its matrix. The first real that fails
 * settles the answer.
 */
#include "Finite.h"

#include <variant>

#include "AIColor.h"

namespace kxhost::doc {

bool finite(const AIColor& color) {
  const AIColorUnion& c = color.c;
  // The kind says which union member may be read, so a gray colour is judged by its gray alone,
  // whatever the other bytes hold.
  switch (color.kind) {
    case kGrayColor:
      return std::isfinite(c.g.gray);
    case kFourColor:
      return std::isfinite(c.f.cyan) && std::isfinite(c.f.magenta) && std::isfinite(c.f.yellow) &&
             std::isfinite(c.f.black);
    case kThreeColor:
      return std::isfinite(c.rgb.red) && std::isfinite(c.rgb.green) && std::isfinite(c.rgb.blue);
    case kPattern:
      return finite(c.p.transform);
    case kGradient:
      return finite(c.b.matrix);
    case kCustomColor:
      return std::isfinite(c.c.tint);
    default:
      return true;
  }
}

bool finite(const AIPathStyle& style) {
  const AIStrokeStyle& s = style.stroke;
  if (!finite(style.fill.color) || !finite(s.color)) return false;
  if (!std::isfinite(s.width) || !std::isfinite(s.dash.offset) || !std::isfinite(s.miterLimit)) return false;
  for (AIReal v : s.dash.array)
    if (!std::isfinite(v)) return false;
  return std::isfinite(style.resolution);
}

bool finite(const EntryValue& entry) {
  // get_if gives null unless the entry holds that type, so at most one of these tests applies.
  if (const AIReal* r = std::get_if<AIReal>(&entry.value)) return std::isfinite(*r);
  if (const AIRealPoint* p = std::get_if<AIRealPoint>(&entry.value)) return finite(*p);
  return true;
}

bool finite(const AICustomColor& color) {
  const AIFourColorStyle& f = color.c.f;
  return std::isfinite(f.cyan) && std::isfinite(f.magenta) && std::isfinite(f.yellow) && std::isfinite(f.black);
}

bool finite(const AIGradientStop& stop) {
  return std::isfinite(stop.midPoint) && std::isfinite(stop.rampPoint) && std::isfinite(stop.opacity) &&
         finite(stop.color);
}

bool finite(const std::vector<AIReal>& reals) {
  for (AIReal v : reals)
    if (!std::isfinite(v)) return false;
  // An empty list passes.
  return true;
}

}  // namespace kxhost::doc
