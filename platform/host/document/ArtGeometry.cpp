#include "ArtGeometry.h"

#include <cmath>
#include <vector>

#include "AIPaintStyle.h"
#include "AITransformArt.h"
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

Box boundsWithin(const Document& doc, ArtId id, const AIRealMatrix* matrix, int32_t flags, int symbolDepth) {
  const ArtNode& n = doc.node(id);
  Box box;
  if (isContainerKind(n.kind)) {
    bool clip = n.props->clipped;
    for (ArtId c = n.first; c != kNoArt; c = doc.node(c).next) {
      int32_t attributes = doc.node(c).props->attributes;
      if (attributes & (kArtHidden | kArtGuide)) continue;
      if (clip && !(attributes & kArtIsClipMask)) continue;
      box.add(boundsWithin(doc, c, matrix, clip ? flags | kNoStrokeBounds : flags, symbolDepth));
    }
    return box;
  }
  if (n.kind == kPluginArt) return boundsWithin(doc, n.result, matrix, flags, symbolDepth);
  if (hasPathGeometry(n.kind)) return pathBounds(doc, n, matrix, flags);
  if (n.kind == kSymbolArt) {
    const ArtId art = symbolArt(doc, n.props->symbol);
    if (art == kNoArt || symbolDepth >= kSymbolNestingLimit) return box;
    const AIRealMatrix m = matrix ? concat(n.props->matrix, *matrix) : n.props->matrix;
    return boundsWithin(doc, art, &m, flags, symbolDepth + 1);
  }
  Box local = localBox(n);
  if (local.empty()) return box;
  AIRealMatrix m = matrix ? concat(n.props->matrix, *matrix) : n.props->matrix;
  for (Point corner : {Point{local.left, local.bottom}, Point{local.right, local.bottom}, Point{local.left, local.top},
                       Point{local.right, local.top}}) {
    AIRealPoint q = apply(m, {AIReal(corner.x), AIReal(corner.y)});
    box.add(q.h, q.v);
  }
  return box;
}

}  // namespace

Box artBounds(const Document& doc, ArtId id, const AIRealMatrix* matrix, int32_t flags) {
  return boundsWithin(doc, id, matrix, flags, 0);
}

namespace {

bool colorStaysFinite(const AIColor& color, const AIRealMatrix& m, bool gradients, bool patterns) {
  if (gradients && color.kind == kGradient) return finite(concat(color.c.b.matrix, m));
  if (patterns && color.kind == kPattern) return finite(concat(color.c.p.transform, m));
  return true;
}

// A transform worked out whole before anything changes: the new segments of
// every path in the order of the walk, and whether every real it would store
// is finite.
struct TransformPlan {
  std::vector<AIPathSegment> segments;
  bool finite = true;
};

void planPath(const std::vector<AIPathSegment>& from, const AIRealMatrix& m, TransformPlan& plan) {
  plan.segments.reserve(plan.segments.size() + from.size());
  bool bad = false;
  for (const AIPathSegment& s : from) {
    const AIPathSegment& to = plan.segments.emplace_back(
        AIPathSegment{apply(m, s.p), apply(m, s.in), apply(m, s.out), s.corner});
    bad |= !std::isfinite(to.p.h) | !std::isfinite(to.p.v) | !std::isfinite(to.in.h) | !std::isfinite(to.in.v) |
           !std::isfinite(to.out.h) | !std::isfinite(to.out.v);
  }
  if (bad) plan.finite = false;
}

// What transformStyle and moveArt would store, planned in their order.
void plan(const Document& doc, ArtId id, const AIRealMatrix& m, AIReal lineScale, int32_t flags, TransformPlan& p) {
  const ArtNode& n = doc.node(id);
  if (isContainerKind(n.kind)) {
    for (ArtId c = n.first; c != kNoArt && p.finite; c = doc.node(c).next) plan(doc, c, m, lineScale, flags, p);
    return;
  }
  if (n.kind == kPluginArt) {
    plan(doc, n.edit, m, lineScale, flags, p);
    if (p.finite) plan(doc, n.result, m, lineScale, flags, p);
    return;
  }
  if (hasPathGeometry(n.kind) || n.kind == kTextFrameArt) {
    const AIPathStyle& s = n.props->style;
    if (!colorStaysFinite(s.fill.color, m, flags & kTransformFillGradients, flags & kTransformFillPatterns) ||
        !colorStaysFinite(s.stroke.color, m, flags & kTransformStrokeGradients, flags & kTransformStrokePatterns) ||
        ((flags & kScaleLines) && lineScale != 1 && !std::isfinite(AIReal(s.stroke.width * lineScale))))
      p.finite = false;
  }
  if (!(flags & kTransformObjects)) return;
  if (hasPathGeometry(n.kind))
    planPath(n.geometry->segments, m, p);
  else if (!finite(concat(n.props->matrix, m)))
    p.finite = false;
}

// Stores what the plan worked out; next walks the plan's segments.
void moveArt(Document& doc, ArtId id, const AIRealMatrix& m, AIReal lineScale, int32_t flags,
             const AIPathSegment*& next) {
  const ArtNode& n = doc.node(id);
  if (isContainerKind(n.kind)) {
    for (ArtId c = n.first; c != kNoArt; c = doc.node(c).next) moveArt(doc, c, m, lineScale, flags, next);
    return;
  }
  if (n.kind == kPluginArt) {
    ArtId edit = n.edit, result = n.result;
    moveArt(doc, edit, m, lineScale, flags, next);
    moveArt(doc, result, m, lineScale, flags, next);
    return;
  }
  if (hasPathGeometry(n.kind) || n.kind == kTextFrameArt) transformStyle(doc, id, m, lineScale, flags);
  if (!(flags & kTransformObjects)) return;
  if (hasPathGeometry(doc.node(id).kind)) {
    const size_t count = doc.node(id).geometry->segments.size();
    if (count == 0) return;
    doc.replaceSegments(id, next, count);
    next += count;
  } else {
    ArtProps& p = doc.editProps(id);
    p.matrix = concat(p.matrix, m);
  }
}

}  // namespace

bool transformStaysFinite(const Document& doc, ArtId id, const AIRealMatrix& m, AIReal lineScale, int32_t flags) {
  if (!finite(m) || !std::isfinite(lineScale)) return false;
  TransformPlan p;
  plan(doc, id, m, lineScale, flags, p);
  return p.finite;
}

AIErr transformArt(Document& doc, ArtId id, const AIRealMatrix& m, AIReal lineScale, int32_t flags) {
  if (!finite(m) || !std::isfinite(lineScale)) return kBadParameterErr;
  // The new segments are worked out once, then stored, in a buffer kept for
  // the next transform unless it grew large (the document is used from one thread).
  static TransformPlan p;
  constexpr size_t kKeptSegments = size_t(1) << 16;
  p.segments.clear();
  p.finite = true;
  plan(doc, id, m, lineScale, flags, p);
  const AIPathSegment* next = p.segments.data();
  if (p.finite) moveArt(doc, id, m, lineScale, flags, next);
  const bool moved = p.finite;
  if (p.segments.capacity() > kKeptSegments) p.segments = {};
  return moved ? kNoErr : kBadParameterErr;
}

}  // namespace kxhost::doc
