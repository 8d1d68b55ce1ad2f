#include "ArtEquality.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace kxhost::doc {
namespace {

// To the bit, as the file writes reals: -0 is not 0, and a NaN equals itself.
bool sameBits(AIReal a, AIReal b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool samePoint(const AIRealPoint& a, const AIRealPoint& b) { return sameBits(a.h, b.h) && sameBits(a.v, b.v); }

bool sameMatrix(const AIRealMatrix& a, const AIRealMatrix& b) {
  return sameBits(a.a, b.a) && sameBits(a.b, b.b) && sameBits(a.c, b.c) && sameBits(a.d, b.d) &&
         sameBits(a.tx, b.tx) && sameBits(a.ty, b.ty);
}

bool sameColor(const AIColor& a, const AIColor& b) {
  if (a.kind != b.kind) return false;
  const AIColorUnion& x = a.c;
  const AIColorUnion& y = b.c;
  switch (a.kind) {
    case kGrayColor:
      return sameBits(x.g.gray, y.g.gray);
    case kFourColor:
      return sameBits(x.f.cyan, y.f.cyan) && sameBits(x.f.magenta, y.f.magenta) &&
             sameBits(x.f.yellow, y.f.yellow) && sameBits(x.f.black, y.f.black);
    case kThreeColor:
      return sameBits(x.rgb.red, y.rgb.red) && sameBits(x.rgb.green, y.rgb.green) && sameBits(x.rgb.blue, y.rgb.blue);
    case kPattern:
      return x.p.pattern == y.p.pattern && sameMatrix(x.p.transform, y.p.transform);
    case kGradient:
      return x.b.gradient == y.b.gradient && sameMatrix(x.b.matrix, y.b.matrix);
    case kCustomColor:
      return x.c.color == y.c.color && sameBits(x.c.tint, y.c.tint);
    default:
      return true;
  }
}

bool sameEntry(const EntryValue& a, const EntryValue& b) {
  if (a.type != b.type || a.value.index() != b.value.index()) return false;
  return std::visit(
      [&b](const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        const Value& other = std::get<Value>(b.value);
        if constexpr (std::is_same_v<Value, AIReal>)
          return sameBits(value, other);
        else if constexpr (std::is_same_v<Value, AIRealPoint>)
          return samePoint(value, other);
        else
          return value == other;
      },
      a.value);
}

bool sameTag(const ArtTag& a, const ArtTag& b) {
  if (a.name != b.name || a.type != b.type || a.value.index() != b.value.index()) return false;
  if (const auto* r = std::get_if<AIReal>(&a.value)) return sameBits(*r, std::get<AIReal>(b.value));
  return a.value == b.value;
}

bool sameInstance(const LiveEffectInstance& a, const LiveEffectInstance& b) {
  return a.effect == b.effect && sameDictionary(a.parameters, b.parameters) &&
         sameDictionary(a.instanceInfo, b.instanceInfo);
}

template <typename T, typename Same>
bool sameRange(const std::vector<T>& a, const std::vector<T>& b, Same same) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

}  // namespace

bool samePathStyle(const AIPathStyle& a, const AIPathStyle& b) {
  const AIStrokeStyle& s = a.stroke;
  const AIStrokeStyle& t = b.stroke;
  if (a.fillPaint != b.fillPaint || !sameColor(a.fill.color, b.fill.color) || a.fill.overprint != b.fill.overprint ||
      a.strokePaint != b.strokePaint || !sameColor(s.color, t.color) || s.overprint != t.overprint ||
      !sameBits(s.width, t.width) || !sameBits(s.dash.offset, t.dash.offset) || s.dash.length != t.dash.length ||
      s.cap != t.cap || s.join != t.join || !sameBits(s.miterLimit, t.miterLimit) || a.clip != b.clip ||
      a.lockClip != b.lockClip || a.evenodd != b.evenodd || !sameBits(a.resolution, b.resolution))
    return false;
  return std::equal(std::begin(s.dash.array), std::end(s.dash.array), std::begin(t.dash.array), sameBits);
}

bool sameProps(const ArtProps& a, const ArtProps& b) {
  return a.attributes == b.attributes && samePathStyle(a.style, b.style) && a.strokeAlignment == b.strokeAlignment &&
         sameRange(a.widthProfile, b.widthProfile, sameBits) && sameBits(a.opacity, b.opacity) &&
         a.clipped == b.clipped && a.name == b.name && sameRange(a.tags, b.tags, sameTag) &&
         sameMatrix(a.matrix, b.matrix) && a.symbol == b.symbol && samePoint(a.size, b.size) && a.text == b.text &&
         sameBits(a.fontSize, b.fontSize) && a.plugin.pluginGroup == b.plugin.pluginGroup &&
         sameBits(a.plugin.version, b.plugin.version) && a.plugin.bytes == b.plugin.bytes &&
         sameRange(a.liveEffects, b.liveEffects, sameInstance);
}

bool sameGeometry(const PathGeometry& a, const PathGeometry& b) {
  return a.closed == b.closed &&
         sameRange(a.segments, b.segments, [](const AIPathSegment& s, const AIPathSegment& t) {
           return samePoint(s.p, t.p) && samePoint(s.in, t.in) && samePoint(s.out, t.out) && s.corner == t.corner;
         });
}

bool sameDictionary(const Dictionary& a, const Dictionary& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.first == y.first && sameEntry(x.second, y.second); });
}

}  // namespace kxhost::doc
