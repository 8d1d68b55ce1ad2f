#include "SvgWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "AIPaintStyle.h"
#include "ProfiledStroke.h"
#include "SvgNumber.h"
#include "XmlText.h"
#include "document/ArtGeometry.h"
#include "document/ColorConversion.h"
#include "document/Symbols.h"

namespace kxhost {
namespace {

using doc::ArtId;
using doc::ArtNode;
using doc::kNoArt;

constexpr double kMargin = 10;
const char* const kGuideColor = "#00a8ff";

std::string number(double v) {
  std::string s;
  appendSvgNumber(s, v);
  return s;
}

std::string escaped(std::string_view text, XmlPlace place) {
  std::string out;
  appendXmlText(out, text, place);
  return out;
}

std::string hex(const doc::Rgb& c) {
  char text[8];
  auto channel = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.red), channel(c.green), channel(c.blue));
  return text;
}

// A page point in SVG's coordinates.
void appendPoint(std::string& out, AIRealPoint p) {
  appendSvgNumber(out, p.h);
  out += ' ';
  appendSvgNumber(out, -double(p.v));
}

// The page matrix m seen from SVG: the flip, m, and (for a space whose own y
// points down, as text's) the flip again.
std::string flipped(const AIRealMatrix& m, bool ownSpaceFlipped) {
  double a = m.a, b = -double(m.b), c = m.c, d = -double(m.d);
  if (ownSpaceFlipped) {
    c = -c;
    d = -d;
  }
  return "matrix(" + number(a) + " " + number(b) + " " + number(c) + " " + number(d) + " " + number(m.tx) + " " +
         number(-double(m.ty)) + ")";
}

// Indentation grows with nesting up to this depth and no further, so that
// deep art costs no more to write than shallow art.
constexpr int kIndentedLevels = 64;

std::string_view indentOf(int depth) {
  static const std::string spaces(2 * kIndentedLevels, ' ');
  return std::string_view(spaces).substr(0, 2 * size_t(std::min(depth, kIndentedLevels)));
}

// How often a long path's data is offered to the stream, in segments.
constexpr size_t kSegmentsAPiece = 4096;

// Nothing is made for text that is discarded.
void writePathData(TextOut& out, const doc::PathGeometry& g) {
  const std::vector<AIPathSegment>& s = g.segments;
  if (s.empty() || out.discards()) return;
  std::string& d = out.text();
  d += 'M';
  appendPoint(d, s[0].p);
  size_t curves = g.closed ? s.size() : s.size() - 1;
  for (size_t i = 0; i < curves; ++i) {
    const AIPathSegment& a = s[i];
    const AIPathSegment& b = s[(i + 1) % s.size()];
    d += " C";
    appendPoint(d, a.out);
    d += ' ';
    appendPoint(d, b.in);
    d += ' ';
    appendPoint(d, b.p);
    if (i % kSegmentsAPiece == kSegmentsAPiece - 1) out.pieceEnded();
  }
  if (g.closed) d += " Z";
}

// The drawing is written in three walks of the art, each the same: the file
// holds the bounds and the definitions before the art they come from, so a
// first walk keeping nothing finds the guides and live results the bounds
// take in, a second writes only the definitions, a third only the art.
class Writer {
 public:
  explicit Writer(const doc::Document& document) : doc_(document) {}

  void write(TextOut& file, const std::function<void(TextOut&)>& inside) {
    TextOut nowhere = TextOut::discarding();
    walk(nowhere, nowhere);
    // Guides are no part of the art's bounds, but the view shows them.
    doc::Box bounds = guideBounds_;
    for (ArtId layer : doc_.layers()) bounds.add(doc::artBounds(doc_, layer, nullptr, kVisibleBounds));
    for (ArtId result : liveResults_) bounds.add(doc::artBounds(doc_, result, nullptr, kVisibleBounds));
    if (bounds.empty()) {
      bounds.add(0, 0);
      bounds.add(100, 100);
    }
    bounds.outset(kMargin);
    // Art near the largest real is framed within half of it each way, so that
    // the viewBox, its width and height stay finite.
    constexpr double kFarthest = std::numeric_limits<double>::max() / 2;
    for (double* edge : {&bounds.left, &bounds.bottom, &bounds.right, &bounds.top})
      *edge = std::isnan(*edge) ? 0 : std::clamp(*edge, -kFarthest, kFarthest);
    std::ostringstream out;
    double width = bounds.right - bounds.left, height = bounds.top - bounds.bottom;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << number(bounds.left) << " " << number(-bounds.top)
        << " " << number(width) << " " << number(height) << "\" width=\"" << number(width) << "\" height=\""
        << number(height) << "\">\n";
    file << out.str();
    if (inside) inside(file);
    walk(file, nowhere);
    if (defsOpen_) file << "  </defs>\n";
    walk(nowhere, file);
    file << kSvgClose << "\n";
  }

 private:
  void walk(TextOut& defs, TextOut& body) {
    defs_ = &defs;
    defsOpen_ = false;
    guideBounds_ = {};
    liveResults_.clear();
    clips_ = 0;
    gradients_ = 0;
    patterns_.clear();
    // SVG paints in the order written: the bottom of the stacking order first.
    const std::vector<ArtId> layers = doc_.layers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) art(body, *layer, 1);
  }

  TextOut& defs() {
    if (!defsOpen_) *defs_ << "  <defs>\n";
    defsOpen_ = true;
    defs_->pieceEnded();
    return *defs_;
  }

  // What is left to write of the art open, the last first: art, a group's
  // members from one on (written top first, up the list), or the end of a
  // group opened. A deep tree costs a step a level here, never the C++ stack.
  struct Next {
    enum Kind { art, members, close, closeLiveEffect, closeInstance } kind;
    ArtId id;
    int depth;
    bool skipMasks = false;
  };

  void art(TextOut& out, ArtId root, int rootDepth) {
    std::vector<Next> next{{Next::art, root, rootDepth}};
    while (!next.empty()) {
      const Next here = next.back();
      next.pop_back();
      switch (here.kind) {
        case Next::art:
          open(out, here.id, here.depth, next);
          break;
        case Next::members: {
          const ArtNode& m = doc_.node(here.id);
          if (m.prev != kNoArt) next.push_back({Next::members, m.prev, here.depth, here.skipMasks});
          if (!(here.skipMasks && (m.props->attributes & kArtIsClipMask))) next.push_back({Next::art, here.id, here.depth});
          break;
        }
        case Next::closeInstance:
          --symbolDepth_;
          out << indentOf(here.depth) << "</g>\n";
          break;
        case Next::closeLiveEffect:
          out << indentOf(here.depth) << "</g>\n";
          liveResults_.push_back(here.id);
          break;
        case Next::close:
          out << indentOf(here.depth) << "</g>\n";
          break;
      }
    }
  }

  // Writes the art, or opens it with what is left of it pushed.
  void open(TextOut& out, ArtId id, int depth, std::vector<Next>& next) {
    const ArtNode& n = doc_.node(id);
    if (n.props->attributes & kArtHidden) return;
    bool guide = n.props->attributes & kArtGuide;
    if (guide && !doc_.view().showGuides) return;
    const std::string_view indent = indentOf(depth);
    out.pieceEnded();
    if (n.liveEffectResult != kNoArt && doc_.isLive(n.liveEffectResult)) {
      out << indent << "<g class=\"live-effect\">\n";
      next.push_back({Next::closeLiveEffect, n.liveEffectResult, depth});
      next.push_back({Next::art, n.liveEffectResult, depth + 1});
      return;
    }
    if (n.kind == kGroupArt)
      group(out, id, depth, next);
    else if (n.kind == kCompoundPathArt || doc::hasPathGeometry(n.kind))
      shape(out, id, guide, indent);
    else if (n.kind == kPluginArt) {
      out << indent << "<g class=\"plugin-art\"" << opacity(n) << ">\n";
      next.push_back({Next::close, kNoArt, depth});
      next.push_back({Next::art, n.result, depth + 1});
    } else if (n.kind == kSymbolArt)
      instance(out, n, depth, next);
    else if (n.kind == kTextFrameArt)
      text(out, n, indent);
    else
      opaque(out, n, indent);
  }

  void group(TextOut& out, ArtId id, int depth, std::vector<Next>& next) {
    const ArtNode& n = doc_.node(id);
    std::string attributes = opacity(n);
    if (n.layerGroup) attributes += " data-layer=\"" + escaped(n.props->name, XmlPlace::attribute) + "\"";
    if (n.props->clipped) attributes += " clip-path=\"url(#" + clipPath(n) + ")\"";
    out << indentOf(depth) << "<g" << attributes << ">\n";
    next.push_back({Next::close, kNoArt, depth});
    if (n.last != kNoArt) next.push_back({Next::members, n.last, depth + 1, bool(n.props->clipped)});
  }

  // A path's data, or a compound path's: its parts' data one after another.
  void writeData(TextOut& out, const ArtNode& n) {
    if (n.kind != kCompoundPathArt) return writePathData(out, *n.geometry);
    bool first = true;
    for (ArtId c = n.first; c != kNoArt; c = doc_.node(c).next) {
      const doc::PathGeometry& part = *doc_.node(c).geometry;
      if (part.segments.empty()) continue;
      if (!first) out << ' ';
      first = false;
      writePathData(out, part);
    }
  }

  bool hasData(const ArtNode& n) {
    if (n.kind != kCompoundPathArt) return !n.geometry->segments.empty();
    for (ArtId c = n.first; c != kNoArt; c = doc_.node(c).next)
      if (!doc_.node(c).geometry->segments.empty()) return true;
    return false;
  }

  const AIPathStyle& drawnStyle(const ArtNode& n) {
    return n.kind == kCompoundPathArt && n.first != kNoArt ? doc_.node(n.first).props->style : n.props->style;
  }

  std::string clipPath(const ArtNode& group) {
    std::string id = "clip" + std::to_string(++clips_);
    defs() << "    <clipPath id=\"" << id << "\">\n";
    for (ArtId c = group.first; c != kNoArt; c = doc_.node(c).next) {
      const ArtNode& mask = doc_.node(c);
      if (!(mask.props->attributes & kArtIsClipMask)) continue;
      defs() << "      <path d=\"";
      writeData(defs(), mask);
      defs() << "\"" << (drawnStyle(mask).evenodd ? " clip-rule=\"evenodd\"" : "") << "/>\n";
    }
    defs() << "    </clipPath>\n";
    return id;
  }

  void shape(TextOut& out, ArtId id, bool guide, std::string_view indent) {
    const ArtNode& n = doc_.node(id);
    if (!hasData(n)) return;
    const AIPathStyle& s = drawnStyle(n);
    if (guide) {
      guideBounds_.add(doc::artBounds(doc_, id, nullptr, kNoStrokeBounds));
      out << indent << "<path class=\"guide\" d=\"";
      writeData(out, n);
      out << "\" fill=\"none\" stroke=\"" << kGuideColor << "\" stroke-width=\"0.5\" stroke-dasharray=\"2 2\"/>\n";
      return;
    }
    std::string attributes = " fill=\"" + (s.fillPaint ? paint(s.fill.color) : "none") + "\"";
    if (s.evenodd) attributes += " fill-rule=\"evenodd\"";
    const bool stroked = s.strokePaint && s.stroke.color.kind != kNoneColor;
    if (stroked && hasStrokeProfile(n)) {
      // The fill and the stroke's outline fade as one.
      out << indent << "<g class=\"stroke-profile\"" << opacity(n) << ">\n" << indent << "  <path d=\"";
      writeData(out, n);
      out << "\"" << attributes << "/>\n" << indent << "  <path d=\"";
      if (!out.discards()) out << profiledStrokeData(*n.geometry, n.props->widthProfile);
      out << "\" fill=\"" << paint(s.stroke.color) << "\"/>\n" << indent << "</g>\n";
      return;
    }
    if (stroked && s.stroke.width > 0) attributes += stroke(s.stroke, n);
    attributes += opacity(n);
    out << indent << "<path d=\"";
    writeData(out, n);
    out << "\"" << attributes << "/>\n";
  }

  std::string stroke(const AIStrokeStyle& s, const ArtNode& n) {
    static const char* const caps[] = {"butt", "round", "square"};
    static const char* const joins[] = {"miter", "round", "bevel"};
    double width = s.width;
    std::string out = " stroke=\"" + paint(s.color) + "\"";
    const int32_t alignment = n.props->strokeAlignment;
    if (alignment == kStrokeInside) {
      // Twice as wide, clipped by the path: only the inner half shows.
      std::string id = "clip" + std::to_string(++clips_);
      defs() << "    <clipPath id=\"" << id << "\">\n      <path d=\"";
      writeData(defs(), n);
      defs() << "\"/>\n    </clipPath>\n";
      out += " clip-path=\"url(#" + id + ")\"";
      width *= 2;
    } else if (alignment == kStrokeOutside) {
      // Twice as wide, under the fill: only the outer half shows.
      out += " paint-order=\"stroke\"";
      width *= 2;
    }
    out += " stroke-width=\"" + number(width) + "\"";
    if (s.cap > 0 && s.cap < 3) out += std::string(" stroke-linecap=\"") + caps[s.cap] + "\"";
    if (s.join > 0 && s.join < 3) out += std::string(" stroke-linejoin=\"") + joins[s.join] + "\"";
    if (s.join == kAIMiterJoin && s.miterLimit != 4) out += " stroke-miterlimit=\"" + number(s.miterLimit) + "\"";
    if (s.dash.length > 0 && s.dash.length <= kMaxDashComponents) {
      out += " stroke-dasharray=\"";
      for (int i = 0; i < s.dash.length; ++i) {
        if (i) out += ' ';
        appendSvgNumber(out, s.dash.array[i]);
      }
      out += "\"";
      if (s.dash.offset != 0) out += " stroke-dashoffset=\"" + number(s.dash.offset) + "\"";
    }
    return out;
  }

  std::string paint(const AIColor& color) {
    if (color.kind == kGradient) return gradient(color.c.b);
    if (color.kind == kPattern) return pattern(color);
    std::optional<doc::Rgb> rgb = doc::toRgb(color, doc_.resources());
    return rgb ? hex(*rgb) : "none";
  }

  std::string gradient(const AIGradientStyle& style) {
    const doc::Gradient* g = doc_.resources().gradients.get(style.gradient);
    if (!g) return "none";
    std::string id = "gradient" + std::to_string(++gradients_);
    bool radial = g->type == kRadialGradient;
    defs() << "    <" << (radial ? "radialGradient" : "linearGradient") << " id=\"" << id
           << "\" gradientUnits=\"userSpaceOnUse\" "
           << (radial ? "cx=\"0\" cy=\"0\" r=\"1\"" : "x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"") << " gradientTransform=\""
           << flipped(style.matrix, false) << "\">\n";
    for (const AIGradientStop& stop : g->stops) {
      std::optional<doc::Rgb> rgb = doc::toRgb(stop.color, doc_.resources());
      defs() << "      <stop offset=\"" << number(stop.rampPoint / 100) << "\" stop-color=\""
             << (rgb ? hex(*rgb) : "#000000") << "\"";
      if (stop.opacity < 1) defs() << " stop-opacity=\"" << number(stop.opacity) << "\"";
      defs() << "/>\n";
    }
    defs() << "    </" << (radial ? "radialGradient" : "linearGradient") << ">\n";
    return "url(#" + id + ")";
  }

  // A hatch of the pattern's colour, one definition per pattern.
  std::string pattern(const AIColor& color) {
    auto known = patterns_.find(color.c.p.pattern);
    if (known != patterns_.end()) return "url(#" + known->second + ")";
    std::string id = "pattern" + std::to_string(patterns_.size() + 1);
    patterns_[color.c.p.pattern] = id;
    const doc::Pattern* p = doc_.resources().patterns.get(color.c.p.pattern);
    std::optional<doc::Rgb> rgb = p ? doc::toRgb(p->color, doc_.resources()) : std::nullopt;
    defs() << "    <pattern id=\"" << id << "\" patternUnits=\"userSpaceOnUse\" width=\"6\" height=\"6\">\n"
           << "      <path d=\"M0 6 L6 0\" stroke=\"" << (rgb ? hex(*rgb) : "#808080") << "\" stroke-width=\"1\"/>\n"
           << "    </pattern>\n";
    return "url(#" + id + ")";
  }

  std::string opacity(const ArtNode& n) {
    return n.props->opacity < 1 ? " opacity=\"" + number(n.props->opacity) + "\"" : "";
  }

  void text(TextOut& out, const ArtNode& n, std::string_view indent) {
    const AIPathStyle& s = n.props->style;
    out << indent << "<text transform=\"" << flipped(n.props->matrix, true)
        << "\" font-family=\"monospace\" font-size=\"" << number(n.props->fontSize) << "\" fill=\""
        << (s.fillPaint ? paint(s.fill.color) : "none") << "\"" << opacity(n) << ">"
        << escaped(n.props->text, XmlPlace::content) << "</text>\n";
  }

  // The symbol's art drawn through the instance's matrix; nothing when the
  // symbol is gone.
  void instance(TextOut& out, const ArtNode& n, int depth, std::vector<Next>& next) {
    const ArtId art = doc::symbolArt(doc_, n.props->symbol);
    if (art == kNoArt || symbolDepth_ >= doc::kSymbolNestingLimit) return;
    // The art's points are written flipped already: flip, map, flip back.
    out << indentOf(depth) << "<g class=\"symbol-instance\" transform=\"" << flipped(n.props->matrix, true) << "\""
        << opacity(n) << ">\n";
    ++symbolDepth_;
    next.push_back({Next::closeInstance, kNoArt, depth});
    next.push_back({Next::art, art, depth + 1});
  }

  // Placed, raster and mesh art: a crossed box where the object lies.
  void opaque(TextOut& out, const ArtNode& n, std::string_view indent) {
    doc::Box box = doc::localBox(n);
    if (box.empty()) return;
    std::string w = number(box.right), h = number(box.top);
    out << indent << "<g class=\"opaque-art\" transform=\"" << flipped(n.props->matrix, false) << "\"" << opacity(n)
        << ">\n"
        << indent << "  <rect width=\"" << w << "\" height=\"" << h
        << "\" fill=\"#e6e6e6\" stroke=\"#999999\" stroke-width=\"0.5\"/>\n"
        << indent << "  <path d=\"M0 0 L" << w << " " << h << " M" << w << " 0 L0 " << h
        << "\" stroke=\"#999999\" stroke-width=\"0.5\"/>\n"
        << indent << "</g>\n";
  }

  const doc::Document& doc_;
  int symbolDepth_ = 0;
  TextOut* defs_ = nullptr;
  bool defsOpen_ = false;
  doc::Box guideBounds_;
  std::vector<ArtId> liveResults_;
  int clips_ = 0;
  int gradients_ = 0;
  std::map<AIPatternHandle, std::string> patterns_;
};

}  // namespace

void writeDocumentSvg(const doc::Document& document, TextOut& out, const std::function<void(TextOut&)>& inside) {
  Writer(document).write(out, inside);
}

std::string documentSvg(const doc::Document& document) {
  TextOut out = TextOut::keeping();
  writeDocumentSvg(document, out, {});
  return std::move(out.text());
}

SaveAnswer saveDocumentSvg(const doc::Document& document, const std::filesystem::path& file) {
  return saveFile(file, [&](TextOut& out) { writeDocumentSvg(document, out, {}); });
}

}  // namespace kxhost
