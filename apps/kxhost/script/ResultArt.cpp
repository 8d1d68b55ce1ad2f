/*
 * Prints what a live object currently draws, starting from any art inside its edit art or from the
 * object itself. The parents are climbed to find the plug-in art, then its result tree is walked
 * and each leaf gets one line with bounds, paints and combined opacity. paintOf also serves
 * callers outside, so paints are spelled in one way wherever they are printed.
 */
#include "ResultArt.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "ScriptError.h"
#include "document/ArtGeometry.h"

namespace kxscript {
namespace {

using kxhost::doc::ArtId;
using kxhost::doc::Document;
using kxhost::doc::kNoArt;

// Drops trailing zeros so that equal values print alike: with three decimals 12.5 gives "12.5" and
// 3 gives "3". A tiny negative such as -0.0004 first becomes "-0.000", then "-0", and ends as "0".
std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string out = text;
  // Without a point the zeros belong to the number: 100 with no decimals must stay 100.
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  return out == "-0" ? "0" : out;
}

std::string components(std::initializer_list<AIReal> values) {
  std::string out;
  for (AIReal v : values) {
    if (!out.empty()) out += ',';
    out += fixed(v, 3);
  }
  return out;
}

const char* kindName(int16_t kind) {
  switch (kind) {
    case kGroupArt:
      return "group";
    case kPathArt:
      return "path";
    case kCompoundPathArt:
      return "compound";
    case kPluginArt:
      return "plugin";
    case kTextFrameArt:
      return "text";
    case kPlacedArt:
      return "placed";
    default:
      return "art";
  }
}

// The plug-in art whose edit art holds the art, or the art itself when it is one.
ArtId liveObjectOf(const Document& d, ArtId art) {
  if (d.node(art).kind == kPluginArt) return art;
  for (ArtId a = art; a != kNoArt; a = d.node(a).parent) {
    const ArtId owner = d.node(a).parent;
    // Being under a plug-in art is not enough: the climb must arrive through its edit art. Art
    // reached through a result tree goes on to the next owner above, and the nearest match wins.
    if (owner != kNoArt && d.node(owner).kind == kPluginArt && d.node(owner).edit == a) return owner;
  }
  return kNoArt;
}

// The opacity passed in is already multiplied with that of the groups around the art, so it can
// differ from the art's own.
void printLeaf(const Document& d, ArtId id, double opacity, std::ostream& out) {
  const auto& n = d.node(id);
  const AIRealRect b = kxhost::doc::artBounds(d, id, nullptr, kVisibleBounds).rect();
  out << "  " << kindName(n.kind) << " left " << fixed(b.left, 2) << " bottom " << fixed(b.bottom, 2) << " right "
      << fixed(b.right, 2) << " top " << fixed(b.top, 2);
  if (kxhost::doc::hasPathStyle(n.kind)) {
    const AIPathStyle& s = n.props->style;
    out << " fill " << (s.fillPaint ? paintOf(d, s.fill.color) : "none");
    out << " stroke " << (s.strokePaint ? paintOf(d, s.stroke.color) + " " + fixed(s.stroke.width, 2) : "none");
  }
  out << " opacity " << fixed(opacity, 3);
  if (kxhost::doc::hasPathStyle(n.kind) && n.props->style.clip) out << " clip";
  out << "\n";
}

// The art in the container and in the groups it holds, each with the opacity
// of the groups it lies in. The groups entered are kept on a stack of the
// walk's own, each with its next member and its opacity: a deep tree costs
// no C++ stack.
void printLeaves(const Document& d, ArtId container, std::ostream& out) {
  struct Open {
    ArtId next;
    double opacity;
  };
  // The walk starts at 1, so the container's own opacity is not counted in.
  std::vector<Open> open{{d.node(container).first, 1}};
  while (!open.empty()) {
    Open& o = open.back();
    if (o.next == kNoArt) {
      open.pop_back();
      continue;
    }
    const ArtId c = o.next;
    const auto& n = d.node(c);
    // Must be set before the push below, which can move the stack's storage and leave o dangling.
    // It also makes the walk resume at the next sibling once the group is done.
    o.next = n.next;
    // A path at 0.5 in a group at 0.5 prints 0.25.
    const double own = o.opacity * n.props->opacity;
    if (kxhost::doc::isContainerKind(n.kind))
      open.push_back({n.first, own});
    else
      printLeaf(d, c, own, out);
  }
}

}  // namespace

std::string paintOf(const kxhost::doc::Document& d, const AIColor& c) {
  switch (c.kind) {
    case kGrayColor:
      return "gray(" + components({c.c.g.gray}) + ")";
    case kThreeColor:
      return "rgb(" + components({c.c.rgb.red, c.c.rgb.green, c.c.rgb.blue}) + ")";
    case kFourColor:
      return "cmyk(" + components({c.c.f.cyan, c.c.f.magenta, c.c.f.yellow, c.c.f.black}) + ")";
    case kCustomColor: {
      // A color whose entry is not found in the resources still prints, with "?" for its name;
      // gradients and patterns do the same.
      const auto* spot = d.resources().customColors.get(c.c.c.color);
      return "spot(" + (spot ? spot->name : std::string("?")) + "," + fixed(c.c.c.tint, 3) + ")";
    }
    case kGradient: {
      const auto* gradient = d.resources().gradients.get(c.c.b.gradient);
      return "gradient(" + (gradient ? gradient->name : std::string("?")) + ")";
    }
    case kPattern: {
      const auto* pattern = d.resources().patterns.get(c.c.p.pattern);
      return "pattern(" + (pattern ? pattern->name : std::string("?")) + ")";
    }
    default:
      return "none";
  }
}

void printResultArt(const Document& document, ArtId art, const std::string& name, std::ostream& out) {
  const ArtId object = liveObjectOf(document, art);
  // Checked before anything is written, so a failed command leaves no heading in the output.
  if (object == kNoArt) throw ScriptError("the art named '" + name + "' is in no live object");
  out << "result " << name << ":\n";
  printLeaves(document, document.node(object).result, out);
}

}  // namespace kxscript
