/*
 * Reads and writes the paint style of paths, either for one art object or for the current
 * selection. Reading a selection takes the first path's style and narrows a map to the fields that
 * the other paths share with it. Writing goes the other way: the fields set in a map are merged
 * into the document's current style and into the own style of each selected path. The clip flag is
 * kept in the art's attributes as well as in the style, so styleOf and setStyle are the pair that
 * keeps the two in step.
 */
#include <cstring>

#include "../SuiteSupport.h"
#include "DocumentSuites.h"
#include "document/Finite.h"

namespace kxhost {
namespace {

using doc::ArtId;
using doc::Document;
using doc::kNoArt;

AIPathStyle styleOf(const Document& d, ArtId id) {
  const doc::ArtNode& n = d.node(id);
  // A compound path answers with the style of its first child, found by recursion. One without
  // children falls through to its own props.
  if (n.kind == kCompoundPathArt && n.first != kNoArt) return styleOf(d, n.first);
  AIPathStyle s = n.props->style;
  // The attribute bit decides the clip flag, whatever the stored style holds.
  s.clip = (n.props->attributes & kArtIsClipMask) != 0;
  return s;
}

void setStyle(Document& d, ArtId id, const AIPathStyle& style) {
  // Works on a copy of the props, so style and attributes reach the document together in one
  // setProps.
  doc::ArtProps p = *d.node(id).props;
  p.style = style;
  p.attributes = style.clip ? (p.attributes | kArtIsClipMask) : (p.attributes & ~kArtIsClipMask);
  d.setProps(id, std::move(p));
  // The whole style goes down to each child, nested compound paths included, which matches styleOf
  // reading a compound path through its first child.
  if (d.node(id).kind == kCompoundPathArt)
    for (ArtId c = d.node(id).first; c != kNoArt; c = d.node(c).next) setStyle(d, c, style);
}

bool same(const void* a, const void* b, size_t size) { return std::memcmp(a, b, size) == 0; }

bool sameColor(const AIColor& a, const AIColor& b) {
  // The kind tells which part of the colour union is in use, so it must match before a part is
  // compared. Kinds without a case have no further value compared and count as equal.
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case kGrayColor:
      return a.c.g.gray == b.c.g.gray;
    case kFourColor:
      return same(&a.c.f, &b.c.f, sizeof a.c.f);
    case kThreeColor:
      return same(&a.c.rgb, &b.c.rgb, sizeof a.c.rgb);
    case kCustomColor:
      return a.c.c.color == b.c.c.color && a.c.c.tint == b.c.c.tint;
    case kGradient:
      return a.c.b.gradient == b.c.b.gradient && same(&a.c.b.matrix, &b.c.b.matrix, sizeof(AIRealMatrix));
    case kPattern:
      return a.c.p.pattern == b.c.p.pattern;
    default:
      return true;
  }
}

bool sameDash(const AIDashStyle& a, const AIDashStyle& b) {
  if (a.length != b.length || a.offset != b.offset) return false;
  // Entries past length are ignored: two dashes of length 0 with the same offset are equal
  // whatever their arrays hold. The second bound keeps the read inside the array.
  for (int i = 0; i < a.length && i < kMaxDashComponents; ++i)
    if (a.array[i] != b.array[i]) return false;
  return true;
}

// Clears the map's fields where style differs from the first one.
void narrow(AIPathStyleMap& m, const AIPathStyle& a, const AIPathStyle& b) {
  // The &= keeps a field false once one path differs. With widths 1, 2 and 1, the second path
  // clears width and the third can't set it again.
  m.fillPaint &= a.fillPaint == b.fillPaint;
  m.fillColor &= sameColor(a.fill.color, b.fill.color);
  m.fillOverprint &= a.fill.overprint == b.fill.overprint;
  m.strokePaint &= a.strokePaint == b.strokePaint;
  m.strokeColor &= sameColor(a.stroke.color, b.stroke.color);
  m.strokeOverprint &= a.stroke.overprint == b.stroke.overprint;
  m.width &= a.stroke.width == b.stroke.width;
  m.dash &= sameDash(a.stroke.dash, b.stroke.dash);
  m.cap &= a.stroke.cap == b.stroke.cap;
  m.join &= a.stroke.join == b.stroke.join;
  m.miterLimit &= a.stroke.miterLimit == b.stroke.miterLimit;
  m.clip &= a.clip == b.clip;
  m.evenodd &= a.evenodd == b.evenodd;
}

// One true for each field that narrow and merged handle. A bool added to the map without a value
// here would start as false.
AIPathStyleMap fullMap() { return {true, true, true, true, true, true, true, true, true, true, true, true, true}; }

// Takes target by value, so the caller's style is unchanged and fields outside the map keep the
// target's values.
AIPathStyle merged(AIPathStyle target, const AIPathStyle& source, const AIPathStyleMap& m) {
  if (m.fillPaint) target.fillPaint = source.fillPaint;
  if (m.fillColor) target.fill.color = source.fill.color;
  if (m.fillOverprint) target.fill.overprint = source.fill.overprint;
  if (m.strokePaint) target.strokePaint = source.strokePaint;
  if (m.strokeColor) target.stroke.color = source.stroke.color;
  if (m.strokeOverprint) target.stroke.overprint = source.stroke.overprint;
  if (m.width) target.stroke.width = source.stroke.width;
  if (m.dash) target.stroke.dash = source.stroke.dash;
  if (m.cap) target.stroke.cap = source.stroke.cap;
  if (m.join) target.stroke.join = source.stroke.join;
  if (m.miterLimit) target.stroke.miterLimit = source.stroke.miterLimit;
  if (m.clip) target.clip = source.clip;
  if (m.evenodd) target.evenodd = source.evenodd;
  return target;
}

std::vector<ArtId> selectedPaths(const Document& d) {
  const AIMatchingArtSpec spec{kPathArt, kArtSelected, kArtSelected};
  return d.matching(&spec, 1);
}

[[nodiscard]] AIErr checkStyle(const AIPathStyle& s) {
  auto kindOk = [](int32_t kind) { return kind >= kGrayColor && kind <= kNoneColor; };
  // Both colour kinds are checked even when the paint is switched off or the caller's map leaves
  // the colour out.
  if (!kindOk(s.fill.color.kind) || !kindOk(s.stroke.color.kind)) return kBadParameterErr;
  if (s.stroke.dash.length < 0 || s.stroke.dash.length > kMaxDashComponents) return kBadParameterErr;
  return kNoErr;
}

}  // namespace

extern const AIPathStyleSuite kPathStyleSuite = {
    [](AIArtHandle art, AIPathStyle* style) {
      if (!style) return kBadParameterErr;
      return withArt("GetPathStyle", art, [&](Document& d, ArtId id) {
        if (!doc::hasPathStyle(d.node(id).kind)) return kWrongArtTypeErr;
        *style = styleOf(d, id);
        return kNoErr;
      });
    },
    [](AIArtHandle art, const AIPathStyle* style) {
      if (!style) return kBadParameterErr;
      return withArt("SetPathStyle", art, [&](Document& d, ArtId id) {
        if (!doc::hasPathStyle(d.node(id).kind)) return kWrongArtTypeErr;
        // The checks come before setStyle, so a refused style changes neither the object nor its
        // children.
        if (AIErr err = checkStyle(*style)) return err;
        if (!doc::finite(*style)) return kBadParameterErr;
        setStyle(d, id, *style);
        return kNoErr;
      });
    },
    [](AIPathStyle* style, AIPathStyleMap* map, AIDictionaryRef* advancedStroke) {
      if (!style) return kBadParameterErr;
      return withDocument("GetCurrentPathStyle", [&](Document& d) {
        std::vector<ArtId> paths = selectedPaths(d);
        AIPathStyleMap m = fullMap();
        // With no path selected, the document's current style is the answer and the map stays
        // full.
        if (paths.empty()) {
          *style = d.currentStyle();
        } else {
          *style = styleOf(d, paths[0]);
          // Every path is compared with the first one. Where they differ, style still holds the
          // first path's value and the cleared map field marks it as mixed.
          for (size_t i = 1; i < paths.size(); ++i) narrow(m, *style, styleOf(d, paths[i]));
        }
        // The map and the dictionary are optional outputs; a null pointer skips them.
        if (map) *map = m;
        if (advancedStroke) *advancedStroke = host().dictionaries().createFree();
        return kNoErr;
      });
    },
    [](const AIPathStyle* style, const AIPathStyleMap* map) {
      if (!style) return kBadParameterErr;
      return withDocument("SetCurrentPathStyle", [&](Document& d) {
        if (AIErr err = checkStyle(*style)) return err;
        // A null map means that the whole style is applied.
        AIPathStyleMap m = map ? *map : fullMap();
        // Only the fields the map takes reach the document.
        const AIPathStyle current = merged(d.currentStyle(), *style, m);
        // Tests the merged style, so a value that isn't finite in a field the map leaves out
        // doesn't refuse the call.
        if (!doc::finite(current)) return kBadParameterErr;
        d.currentStyle() = current;
        // Merges into each path's own style rather than copying current. With a map that holds
        // just width, a red path of width 1 set to width 3 stays red.
        for (ArtId path : selectedPaths(d)) setStyle(d, path, merged(styleOf(d, path), *style, m));
        return kNoErr;
      });
    },
};

}  // namespace kxhost
