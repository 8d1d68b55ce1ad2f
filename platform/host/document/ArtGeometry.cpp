#include "ArtGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "AIMatchingArt.h"
#include "AIPaintStyle.h"
#include "AITransformArt.h"
#include "ArtWalk.h"
#include "Finite.h"
#include "Matrix.h"
#include "Symbols.h"
#include "TextLayout.h"

namespace kxhost::doc {
namespace {

Point pointOf(const AIRealMatrix* m, AIRealPoint p) {
  AIRealPoint q = m ? apply(*m, p) : p;
  return {q.h, q.v};
}

// The curves' tight bounds: their ends and the extrema between them.
Box curveBounds(const PathGeometry& g, const AIRealMatrix* m) {
  Box box;
  const std::vector<AIPathSegment>& s = g.segments;
  Point first = pointOf(m, s[0].p);
  box.add(first.x, first.y);
  size_t curves = g.closed ? s.size() : s.size() - 1;
  for (size_t i = 0; i < curves; ++i) {
    const AIPathSegment& a = s[i];
    const AIPathSegment& b = s[i + 1 < s.size() ? i + 1 : 0];
    Point p[4] = {pointOf(m, a.p), pointOf(m, a.out), pointOf(m, b.in), pointOf(m, b.p)};
    box.add(bezierBounds(p));
  }
  return box;
}

Box pathBounds(const Document& doc, const ArtNode& n, const AIRealMatrix* m, int32_t flags) {
  Box box;
  const std::vector<AIPathSegment>& s = n.geometry->segments;
  if (s.empty()) return box;
  if (flags & kControlBounds) {
    for (const AIPathSegment& seg : s)
      for (AIRealPoint p : {seg.in, seg.p, seg.out}) {
        Point q = pointOf(m, p);
        box.add(q.x, q.y);
      }
    return box;
  }
  box = m ? curveBounds(*n.geometry, m)
          : doc.pathBoundsCache().boundsOf(n.geometry, [&] { return curveBounds(*n.geometry, nullptr); });
  if (!(flags & kNoStrokeBounds) && n.props->style.strokePaint && n.props->style.stroke.width > 0) {
    double width = n.props->style.stroke.width;
    switch (n.props->strokeAlignment) {
      case kStrokeInside:
        break;
      case kStrokeOutside:
        box.outset(width);
        break;
      default:
        box.outset(width / 2);
        break;
    }
  }
  return box;
}

void transformColor(AIColor& color, const AIRealMatrix& m, bool gradients, bool patterns) {
  if (gradients && color.kind == kGradient) color.c.b.matrix = concat(color.c.b.matrix, m);
  if (patterns && color.kind == kPattern) color.c.p.transform = concat(color.c.p.transform, m);
}

void transformStyle(Document& doc, ArtId id, const AIRealMatrix& m, AIReal lineScale, int32_t flags) {
  const AIPathStyle& now = doc.node(id).props->style;
  bool fill = (flags & kTransformFillGradients && now.fill.color.kind == kGradient) ||
              (flags & kTransformFillPatterns && now.fill.color.kind == kPattern);
  bool stroke = (flags & kTransformStrokeGradients && now.stroke.color.kind == kGradient) ||
                (flags & kTransformStrokePatterns && now.stroke.color.kind == kPattern);
  bool lines = (flags & kScaleLines) && lineScale != 1;
  if (!fill && !stroke && !lines) return;
  AIPathStyle& s = doc.editProps(id).style;
  transformColor(s.fill.color, m, flags & kTransformFillGradients, flags & kTransformFillPatterns);
  transformColor(s.stroke.color, m, flags & kTransformStrokeGradients, flags & kTransformStrokePatterns);
  if (lines) s.stroke.width *= lineScale;
}

}  // namespace

Box localBox(const ArtNode& node) {
  if (node.kind == kTextFrameArt) return textBox(node.props->text, node.props->fontSize);
  Box box;
  box.add(0, 0);
  box.add(node.props->size.h, node.props->size.v);
  return box;
}

namespace {

// How bounds are taken: through the matrix (none: in the art's own space),
// with the flags, so many symbol instances deep.
struct Within {
  std::optional<AIRealMatrix> matrix;
  int32_t flags;
  int symbolDepth;
  const AIRealMatrix* pointer() const { return matrix ? &*matrix : nullptr; }
};

// The bounds of art that holds no members; false, with id the container, for
// art that does (a group, a plug-in object's result, a symbol's art).
bool leafBounds(const Document& doc, ArtId& id, Within& within, Box& box) {
  for (;;) {
    const ArtNode& n = doc.node(id);
    if (isContainerKind(n.kind)) return false;
    if (n.kind == kPluginArt) {
      id = n.result;
      continue;
    }
    box = {};
    if (hasPathGeometry(n.kind)) {
      box = pathBounds(doc, n, within.pointer(), within.flags);
      return true;
    }
    if (n.kind == kSymbolArt) {
      const ArtId art = symbolArt(doc, n.props->symbol);
      if (art == kNoArt || within.symbolDepth >= kSymbolNestingLimit) return true;
      within.matrix = within.matrix ? concat(n.props->matrix, *within.matrix) : n.props->matrix;
      ++within.symbolDepth;
      id = art;
      continue;
    }
    Box local = localBox(n);
    if (local.empty()) return true;
    AIRealMatrix m = within.matrix ? concat(n.props->matrix, *within.matrix) : n.props->matrix;
    for (Point corner : {Point{local.left, local.bottom}, Point{local.right, local.bottom}, Point{local.left, local.top},
                         Point{local.right, local.top}}) {
      AIRealPoint q = apply(m, {AIReal(corner.x), AIReal(corner.y)});
      box.add(q.h, q.v);
    }
    return true;
  }
}

// A container being bounded: its members' box so far and the next member.
struct OpenContainer {
  ArtId next;
  bool clip;
  Within within;
  Box box;
};

}  // namespace

// The containers open are kept on a stack of their own, each with its own
// box, so that a deep tree costs no C++ stack.
Box artBounds(const Document& doc, ArtId id, const AIRealMatrix* matrix, int32_t flags) {
  Within within{matrix ? std::optional<AIRealMatrix>(*matrix) : std::nullopt, flags, 0};
  Box leaf;
  if (leafBounds(doc, id, within, leaf)) return leaf;
  std::vector<OpenContainer> open{{doc.node(id).first, bool(doc.node(id).props->clipped), within, {}}};
  for (;;) {
    OpenContainer& o = open.back();
    if (o.next == kNoArt) {
      const Box done = o.box;
      open.pop_back();
      if (open.empty()) return done;
      open.back().box.add(done);
      continue;
    }
    ArtId member = o.next;
    o.next = doc.node(member).next;
    const int32_t attributes = doc.node(member).props->attributes;
    if (attributes & (kArtHidden | kArtGuide)) continue;
    if (o.clip && !(attributes & kArtIsClipMask)) continue;
    Within w{o.within.matrix, o.clip ? o.within.flags | kNoStrokeBounds : o.within.flags, o.within.symbolDepth};
    if (leafBounds(doc, member, w, leaf))
      o.box.add(leaf);
    else
      open.push_back({doc.node(member).first, bool(doc.node(member).props->clipped), w, {}});
  }
}

// Every container around a selected object is selected too. Art whose group
// is listed, and so bounded whole, adds nothing, as the group's bounds hold
// it: unless the group is a clipping group (bounded by its masks) or the art is
// one a group's bounds leave out. So the art is bounded once, however deep.
Box selectionBounds(const Document& doc, int32_t flags) {
  const AIMatchingArtSpec selected{kAnyArt, kArtSelected, kArtSelected};
  Box box;
  std::vector<bool> bounded(doc.slotCount(), false);
  for (ArtId id : doc.matching(&selected, 1)) {
    const ArtNode& n = doc.node(id);
    if (n.layerGroup) continue;
    bounded[id] = true;
    if (bounded[n.parent] && !doc.node(n.parent).props->clipped && !(n.props->attributes & (kArtHidden | kArtGuide)))
      continue;
    box.add(artBounds(doc, id, nullptr, flags));
  }
  return box;
}

namespace {

bool colorStaysFinite(const AIColor& color, const AIRealMatrix& m, bool gradients, bool patterns) {
  if (gradients && color.kind == kGradient) return finite(concat(color.c.b.matrix, m));
  if (patterns && color.kind == kPattern) return finite(concat(color.c.p.transform, m));
  return true;
}

bool pointStaysFinite(const AIRealMatrix& m, const AIRealPoint& p) {
  const AIRealPoint q = apply(m, p);
  return std::isfinite(q.h) && std::isfinite(q.v);
}

// Whether every real the transform would store in art that holds no other
// stays finite.
bool leafStaysFinite(const ArtNode& n, const AIRealMatrix& m, AIReal lineScale, int32_t flags) {
  if (hasPathGeometry(n.kind) || n.kind == kTextFrameArt) {
    const AIPathStyle& s = n.props->style;
    if (!colorStaysFinite(s.fill.color, m, flags & kTransformFillGradients, flags & kTransformFillPatterns) ||
        !colorStaysFinite(s.stroke.color, m, flags & kTransformStrokeGradients, flags & kTransformStrokePatterns) ||
        ((flags & kScaleLines) && lineScale != 1 && !std::isfinite(AIReal(s.stroke.width * lineScale))))
      return false;
  }
  if (!(flags & kTransformObjects)) return true;
  if (!hasPathGeometry(n.kind)) return finite(concat(n.props->matrix, m));
  // The bound kept with the path bounds every mapped coordinate; only a path
  // whose bound comes near the largest real is checked point by point.
  if (mappedBound(m, coordinateBound(n.geometry)) <= std::numeric_limits<AIReal>::max() / 2) return true;
  bool finite = true;
  for (const AIPathSegment& seg : n.geometry->segments) {
    finite &= pointStaysFinite(m, seg.p);
    finite &= pointStaysFinite(m, seg.in);
    finite &= pointStaysFinite(m, seg.out);
  }
  return finite;
}

// The same for everything at and below id. It reads only, so a refused
// transform changes nothing and an accepted one moves in place.
bool staysFinite(const Document& doc, ArtId id, const AIRealMatrix& m, AIReal lineScale, int32_t flags) {
  return walkArt(doc, id, [&](ArtId at) {
    const ArtNode& n = doc.node(at);
    if (isContainerKind(n.kind) || n.kind == kPluginArt) return WalkOn::into;
    return leafStaysFinite(n, m, lineScale, flags) ? WalkOn::past : WalkOn::stop;
  });
}

// The bound after a move follows from the matrix and the bound before, and
// grows looser with each turn. Loose far below the largest real, it never
// sends the check to the points; past this the move maps the points' own
// largest coordinate instead.
constexpr AIReal kLooseBoundLimit = std::numeric_limits<AIReal>::max() / 65536;

// Moves art that holds no other.
void moveLeaf(Document& doc, ArtId id, const AIRealMatrix& m, AIReal lineScale, int32_t flags) {
  const ArtNode& n = doc.node(id);
  if (hasPathGeometry(n.kind) || n.kind == kTextFrameArt) transformStyle(doc, id, m, lineScale, flags);
  if (!(flags & kTransformObjects)) return;
  if (hasPathGeometry(doc.node(id).kind)) {
    if (doc.node(id).geometry->segments.empty()) return;
    const CopyOnWrite<PathGeometry>& before = doc.node(id).geometry;
    AIReal bound = mappedBound(m, coordinateBound(before));
    if (bound > kLooseBoundLimit)
      bound = mappedBound(m, largestCoordinate(before->segments.data(), before->segments.size()));
    for (AIPathSegment& s : doc.editGeometry(id, bound).segments) {
      s.p = apply(m, s.p);
      s.in = apply(m, s.in);
      s.out = apply(m, s.out);
    }
  } else {
    ArtProps& p = doc.editProps(id);
    p.matrix = concat(p.matrix, m);
  }
}

void moveArt(Document& doc, ArtId id, const AIRealMatrix& m, AIReal lineScale, int32_t flags) {
  walkArt(doc, id, [&](ArtId at) {
    const int16_t kind = doc.node(at).kind;
    if (isContainerKind(kind) || kind == kPluginArt) return WalkOn::into;
    moveLeaf(doc, at, m, lineScale, flags);
    return WalkOn::past;
  });
}

}  // namespace

bool transformStaysFinite(const Document& doc, ArtId id, const AIRealMatrix& m, AIReal lineScale, int32_t flags) {
  return finite(m) && std::isfinite(lineScale) && staysFinite(doc, id, m, lineScale, flags);
}

AIErr transformArt(Document& doc, ArtId id, const AIRealMatrix& m, AIReal lineScale, int32_t flags) {
  if (!transformStaysFinite(doc, id, m, lineScale, flags)) return kBadParameterErr;
  moveArt(doc, id, m, lineScale, flags);
  return kNoErr;
}

}  // namespace kxhost::doc
