/*
 * Lays copies of symbols along a path in two passes over the same walk. preArrangeAlongPath
 * chooses a symbol and its values for each copy, finds how many copies fit and returns the ratio
 * that would make them end exactly; arrangeAlongPath walks again with that ratio and has goArrange
 * build a matrix and generatePath duplicate and transform the art. The passes share globals: the
 * walk point, the rest of an unfinished step, the copy count and the art last placed. startPass
 * must therefore run before each pass, and the table filled by the first is what the second reads.
 */
#include "MetaBrushArrange.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "MetaBrushCopyTransform.h"
#include "MetaBrushPGParams.h"
#include "MetaBrushState.h"
#include "MetaBrushVariation.h"
#include "core/Angles.h"
#include "core/ArtChildren.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"
#include "livegroups/common/FiniteExtents.h"

namespace {

constexpr AIReal kSegmentFlatness = 0.1f;
constexpr AIReal kPathFlatness = 0.001f;
constexpr AIReal kWidthTolerance = 0.01f;
// Without this floor a symbol of no width would give a step of 0, and the walk would stand still
// until the copy limit was reached.
constexpr double kLeastSpacing = 1.0;

bool validSymbol(int16_t index) { return index >= 0 && index < gDupObjCountMax_Mbr; }

// Widths cost a host call per copy, so they are measured only when a setting depends on them;
// otherwise the table holds -1.
bool measuresWidths() {
  const MetaBrushPGParams& p = *gMbrGpp;
  if (p.inStrokeWidth_f) return true;
  return std::any_of(std::begin(p.commonYuragi_select), std::end(p.commonYuragi_select),
                     [](int16_t s) { return s == kSourceStrokeWidth; });
}

double spacing(const _PreArrangeInfo_Mbr_* table, int i, int j) {
  double s = 0;
  getSpaceBetweenObjects(table, i, j, true, &s);
  return std::max(s, kLeastSpacing);
}

// A path read as its Beziers from anchor to anchor, the closing one last, and
// a walk along them at the spacing asked.
class PathWalk {
 public:
  // Puts the walk at the first anchor and sets the shared current and last points there, since
  // goArrange places a copy by the last point. A path without anchors returns early with nothing
  // to walk, which callers must test through anchors().
  [[nodiscard]] AIErr read(AIArtHandle path) {
    path_ = path;
    int16_t n = 0;
    if (AIErr err = sAIPath->GetPathSegmentCount(path, &n)) return err;
    anchors_ = n;
    if (n < 1) return kNoErr;
    std::vector<AIPathSegment> s(static_cast<size_t>(n));
    if (AIErr err = sAIPath->GetPathSegments(path, 0, n, s.data())) return err;
    if (AIErr err = sAIPath->GetPathClosed(path, &closed_)) return err;
    if (AIErr err = sAIPath->GetPathLength(path, &length_, kPathFlatness)) return err;
    // A path whose length passes the largest real is walked by no copy (FiniteExtents.h).
    if (AIErr err = checkFinite({length_})) return err;
    curves_.clear();
    for (int16_t i = 0; i < n; ++i) {
      const AIPathSegment& a = s[size_t(i)];
      // The index wraps, so the last curve leads back to the first anchor. It is stored for open
      // paths too, and the limit given to step decides whether it is walked.
      const AIPathSegment& b = s[size_t((i + 1) % n)];
      curves_.push_back({a.p, a.out, b.in, b.p});
    }
    g->currentPoint = g->lastPoint = s[0].p;
    at_ = 0;
    t0_ = 0;
    return kNoErr;
  }
  int16_t anchors() const { return anchors_; }
  bool closed() const { return closed_; }
  double length() const { return length_; }
  int16_t segment() const { return at_; }
  AIReal t() const { return t0_; }
  // The index of the last Bezier of the open walk and of the closing one.
  int16_t lastOpen() const { return int16_t(anchors_ - 2); }
  int16_t closing() const { return int16_t(anchors_ - 1); }

  // Walks s further, over the Beziers up to last. *placed is false when the
  // walk left the last of them (the rest stays in gLeftGap).
  AIErr step(double s, int16_t last, bool* placed) {
    *placed = false;
    while (at_ <= last) {
      const AIRealBezier& b = curves_[size_t(at_)];
      AIReal before = 0, whole = 0;
      if (t0_ > 0) {
        AIRealBezier part{};
        if (AIErr err = sAIRealBezier->Divide(&b, t0_, &part, nullptr)) return err;
        if (AIErr err = sAIRealBezier->Length(&part, kSegmentFlatness, &before)) return err;
      }
      if (AIErr err = sAIRealBezier->Length(&b, kSegmentFlatness, &whole)) return err;
      if (AIErr err = checkFinite({before, whole})) return err;
      // The target is measured from the start of the Bezier, so the part already walked is added.
      // A rest from an earlier Bezier takes the place of s: standing at 20 on a curve of length
      // 25, a step of 10 leaves a rest of 5, and the next curve is searched at 5.
      const double target = (gLeftGap != 0 ? gLeftGap : s) + before;
      if (target > whole) {
        gLeftGap = target - whole;
        g->currentPoint = b.p3;
        ++at_;
        // A Bezier shorter than the rest is passed in the same way, so one step can cross several
        // of them.
        t0_ = 0;
        continue;
      }
      gLeftGap = 0;
      AIReal t = 0;
      if (AIErr err = sAIRealBezier->TAtLength(&b, AIReal(target), kSegmentFlatness, &t)) return err;
      if (AIErr err = sAIRealBezier->Evaluate(&b, t, &g->currentPoint)) return err;
      t0_ = t;
      *placed = true;
      return kNoErr;
    }
    return kNoErr;
  }
  // The walk point put on the end of Bezier at.
  void toEndOf(int16_t at) {
    at_ = at;
    t0_ = 1;
    g->currentPoint = curves_[size_t(at)].p3;
  }
  [[nodiscard]] AIErr direction(double* angle) const {
    AIRealPoint v{};
    // After a walk that ran out, at_ can be one past the last curve, so the index is held to the
    // curves there are.
    const AIRealBezier& b = curves_[size_t(std::min<int16_t>(at_, int16_t(curves_.size() - 1)))];
    if (AIErr err = sAIRealBezier->Tangent(&b, t0_, &v)) return err;
    *angle = std::atan2(double(v.v), double(v.h));
    return kNoErr;
  }
  [[nodiscard]] AIErr width(double* w) const {
    AIReal width = 0;
    // The segment is limited for the same reason as in direction.
    const int16_t segment = std::min<int16_t>(at_, closing());
    if (AIErr err = sAIBeautifulStrokes->GetWidthAtPoint(path_, segment, t0_, kWidthTolerance, &width)) return err;
    *w = width;
    return kNoErr;
  }

 private:
  AIArtHandle path_ = nullptr;
  std::vector<AIRealBezier> curves_;
  int16_t anchors_ = 0;
  AIBoolean closed_ = false;
  AIReal length_ = 0;
  int16_t at_ = 0;
  AIReal t0_ = 0;
};

// The walk state every pass starts from.
void startPass() {
  // A count of 0 tells generatePath that its next copy is the first, and a rest left by another
  // path would displace the first step.
  gDupSum_Mbr = 0;
  gFlop_Mbr = 1;
  gLeftGap = 0;
}

// The width and direction where the walk stands, into copy k.
[[nodiscard]] AIErr measure(const PathWalk& walk, bool widths, _PreArrangeInfo_Mbr_& copy) {
  double w = -1, angle = 0;
  if (widths)
    if (AIErr err = walk.width(&w)) return err;
  if (AIErr err = walk.direction(&angle)) return err;
  copy.strokeWidth = AIReal(w);
  copy.tangentAngle = AIReal(angle);
  gSegTanAngle_Mbr = angle;
  return kNoErr;
}

// Symbol and values of copy k from the previous copy's width; false when the
// symbol found lies outside the symbols.
bool prepareCopy(_PreArrangeInfo_Mbr_* table, int k) {
  if (gMbrGpp->commonYuragi_select[kItemObject] == kSourceConstant) nextObjectCount(0, &gDupObjectCounter_Mbr);
  // The previous copy's width is used because this copy's place is not known yet: the place
  // depends on the spacing, and the spacing on the size chosen here. So k must be at least 1.
  const double w = table[k - 1].strokeWidth;
  gObjectIndex_Mbr = getDupObjectIndex(&gDupObjectCounter_Mbr, w);
  if (!validSymbol(gObjectIndex_Mbr)) return false;
  table[k].symbolIndex = gObjectIndex_Mbr;
  storeArrangedSymbolInfo(table, k, w);
  return true;
}

// The gap across the seam of a closed path, from the last copy back to the first.
double closingSpacing(const _PreArrangeInfo_Mbr_* table) { return spacing(table, gDupSum_Mbr - 1, 0); }

// A copy placed in the first pass: length, width, direction and count.
[[nodiscard]] AIErr recordPlaced(const PathWalk& walk, bool widths, _PreArrangeInfo_Mbr_& copy, double s, double& walked) {
  walked += s;
  if (AIErr err = measure(walk, widths, copy)) return err;
  g->lastPoint = g->currentPoint;
  // Counted after the entry is complete; the loops take the index of the next copy from this sum.
  ++gDupSum_Mbr;
  return kNoErr;
}

}  // namespace

void getSpaceBetweenObjects(const _PreArrangeInfo_Mbr_* table, int i, int j, bool, double* space) {
  if (!table || !space) return;
  const MetaBrushPGParams& p = *gMbrGpp;
  if (p.constantSpace_f) {
    *space = gConstSpace_Mbr * p.spacePercent;
    return;
  }
  // Half of each neighbour's width gives the distance at which they touch: widths 20 and 30 with a
  // spacePercent of 1.2 give 25 * 1.2 = 30. Both entries need their scale and symbol index by now.
  // The absolute value keeps a mirrored scale from giving a negative distance.
  const double wi = table[i].scale.h * gBound_Mbr[table[i].symbolIndex].h;
  const double wj = table[j].scale.h * gBound_Mbr[table[j].symbolIndex].h;
  *space = std::fabs((wi + wj) / 2) * p.spacePercent;
}

AIErr preArrangeAlongPath(SPPluginRef, ArtObject* path, short* count, _PreArrangeInfo_Mbr_* table, double* ratio) {
  *count = 0;
  *ratio = 1.0;
  const MetaBrushPGParams& p = *gMbrGpp;
  const bool widths = measuresWidths();
  PathWalk walk;
  if (AIErr err = walk.read(path)) return err;
  if (walk.anchors() < 1) return kNoErr;
  AIPathStyle style{};
  if (AIErr err = sAIPathStyle->GetPathStyle(path, &style)) return err;
  gStrokeWidthMax_Mbr = style.strokePaint ? style.stroke.width : 0;
  startPass();
  double walked = 0;

  // The first copy stands on the first anchor and has no copy before it, so it is the one that
  // chooses its symbol by its own width.
  if (AIErr err = measure(walk, widths, table[0])) return err;
  nextObjectCount(1, &gDupObjectCounter_Mbr);
  gObjectIndex_Mbr = getDupObjectIndex(&gDupObjectCounter_Mbr, table[0].strokeWidth);
  if (!validSymbol(gObjectIndex_Mbr)) return kNoErr;
  table[0].symbolIndex = gObjectIndex_Mbr;
  storeArrangedSymbolInfo(table, 0, table[0].strokeWidth);
  gDupSum_Mbr = 1;
  if (walk.anchors() < 2) {
    *count = 1;
    return kNoErr;
  }

  // The open walk; a copy that did not fit waits for the closing Bezier.
  bool pending = false;
  double s = 0;
  // An entry counts once it is placed. A break after prepareCopy leaves a filled entry past the
  // count, which the second pass reads only if the closing walk goes on to place it.
  while (gDupSum_Mbr < kMaxCopiesPerPath_Mbr) {
    const int k = gDupSum_Mbr;
    if (!prepareCopy(table, k)) break;
    s = spacing(table, k - 1, k);
    bool placed = false;
    if (AIErr err = walk.step(s, walk.lastOpen(), &placed)) return err;
    if (!placed) {
      pending = true;
      break;
    }
    if (AIErr err = recordPlaced(walk, widths, table[k], s, walked)) return err;
  }

  if (walk.closed() && pending) {
    for (bool first = true; gDupSum_Mbr < kMaxCopiesPerPath_Mbr; first = false) {
      const int k = gDupSum_Mbr;
      // The copy left over from the open walk is already prepared and part of its step is walked;
      // preparing it again would advance the object counter twice.
      if (!first) {
        if (!prepareCopy(table, k)) break;
        s = spacing(table, k - 1, k);
      }
      // When the copies are to be fitted, the closing gap is added to the distance, so that the
      // ratio spreads the copies over the whole loop and leaves room before the first.
      if (p.adjustTerminal != 0 && walked > walk.length()) {
        walked += closingSpacing(table);
        break;
      }
      bool placed = false;
      if (AIErr err = walk.step(s, walk.closing(), &placed)) return err;
      if (!placed) {
        if (p.adjustTerminal != 0) walked += closingSpacing(table);
        break;
      }
      if (AIErr err = recordPlaced(walk, widths, table[k], s, walked)) return err;
    }
  }

  // The loops above stop at kMaxCopiesPerPath_Mbr copies.
  static_assert(kMaxCopiesPerPath_Mbr <= std::numeric_limits<short>::max());
  *count = short(gDupSum_Mbr);
  const double length = walk.length();
  // On a closed path of length 100 with steps of 30, copies stand at 0, 30, 60 and 90, and the
  // closing gap makes 120. The ratio 100 / 120 turns the step into 25, which puts four copies
  // evenly round the path.
  if (walked != 0 && p.adjustTerminal != 0 && length != 0) *ratio = length / walked;
  return kNoErr;
}

AIErr arrangeAlongPath(SPPluginRef, ArtObject** symbolArts, ArtObject* path, short count, _PreArrangeInfo_Mbr_* table,
                       const double* ratio, short* patternFlag) {
  if (!symbolArts || !table || count < 1) return kNoErr;
  const MetaBrushPGParams& p = *gMbrGpp;
  PathWalk walk;
  if (AIErr err = walk.read(path)) return err;
  if (walk.anchors() < 1) return kNoErr;
  // The first pass left its total in gDupSum_Mbr; from here on it counts copies really made.
  startPass();
  const bool fitted = p.adjustTerminal != 0;
  // adjustTerminal 1 scales the copies along with the gaps, its other nonzero values the gaps
  // alone.
  const double factor = p.adjustTerminal == 1 ? *ratio : 1.0;
  const double stretch = fitted ? *ratio : 1.0;
  double walked = 0;

  auto place = [&](int k) -> AIErr {
    // A fitted copy does not stand where the first pass measured it, so its direction is taken
    // again at the new place.
    double direction = table[k].tangentAngle;
    if (fitted)
      if (AIErr err = walk.direction(&direction)) return err;
    return goArrange(symbolArts[table[k].symbolIndex], &table[k], direction, factor, patternFlag);
  };

  if (AIErr err = place(0)) return err;
  bool closingWalk = false;
  int k = 1;
  for (; k < count; ++k) {
    const double s = std::max(spacing(table, k - 1, k) * stretch, kLeastSpacing);
    bool placed = false;
    if (AIErr err = walk.step(s, walk.lastOpen(), &placed)) return err;
    if (!placed) {
      if (walk.closed()) {
        closingWalk = true;
        break;
      }
      // On an open path a fitted last copy can miss the end through rounding. It is put on the end
      // if at least half a step is left, and dropped otherwise.
      if (!fitted || s / 2 > walk.length() - walked) break;
      walk.toEndOf(walk.lastOpen());
    }
    g->lastPoint = g->currentPoint;
    if (AIErr err = place(k)) return err;
    walked += s;
  }

  // The copy that did not fit on the open walk goes on here with the same k, and its rest is still
  // in gLeftGap.
  for (bool first = true; closingWalk && k < count; ++k, first = false) {
    const double s = std::max(spacing(table, k - 1, k) * stretch, kLeastSpacing);
    // A copy that would leave less than half a gap before the first one is dropped: with length
    // 100, step 30 and 60 walked, the rest would be 10, less than 15.
    if (fitted && s / 2 > walk.length() - walked - s) break;
    if (!first && !validSymbol(table[k].symbolIndex)) break;
    bool placed = false;
    if (AIErr err = walk.step(s, walk.closing(), &placed)) return err;
    if (!placed) break;
    walked += s;
    g->lastPoint = g->currentPoint;
    if (AIErr err = place(k)) return err;
  }

  if (p.transparencyPath_f) return sAIBlendStyle->SetOpacity(path, 0);
  return kNoErr;
}

namespace {

// The second test catches overflow in the narrowing: 1e39 is finite as a double but not as a
// 32-bit real.
bool holds(double v) { return std::isfinite(v) && std::isfinite(AIReal(v)); }

// Whether the matrix and every corner of the symbol's bounds it maps, widened
// by the anchors' random moves, are finite reals.
bool placesFinitely(const AIRealMatrix& m, AIRealPoint centre, AIRealPoint size, AIRealPoint distort) {
  for (AIReal v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
    if (!holds(v)) return false;
  const double w = std::abs(double(size.h)) / 2 + std::abs(double(distort.h));
  const double h = std::abs(double(size.v)) / 2 + std::abs(double(distort.v));
  for (double x : {double(centre.h) - w, double(centre.h) + w})
    for (double y : {double(centre.v) - h, double(centre.v) + h})
      if (!holds(m.a * x + m.c * y + m.tx) || !holds(m.b * x + m.d * y + m.ty)) return false;
  return true;
}

}  // namespace

AIErr goArrange(ArtObject* symbolArt, const SymbolInfo_Mbr* info, double direction, double factor, short* patternFlag) {
  if (!symbolArt) return kNoErr;
  const MetaBrushPGParams& p = *gMbrGpp;
  short below = p.stackStyle == 1;
  if (p.stackStyle == 2 || p.stackStyle == 3) {
    // The difference is brought back between -pi and pi, so that its sign tells the side turned
    // to: 4 radians becomes about -2.28.
    double d = direction - p.angle - gFirstAngle_Mbr;
    if (d < -kPi) d += 2 * kPi;
    if (d > kPi) d -= 2 * kPi;
    below = p.stackStyle == 3 ? d > 0 : d <= 0;
  }
  // Style 2 gives later copies the first copy's direction and style 1 ignores the path's
  // direction; otherwise a copy follows the path. first_f stays set until generatePath has made a
  // copy.
  if (p.dragStyle == 2) {
    if (g->first_f)
      gFirstAngle_Mbr = direction;
    else
      direction = gFirstAngle_Mbr;
  } else if (p.dragStyle == 1) {
    direction = 0;
  }
  const double r = direction + p.angle + info->rotate;
  const double sx = factor * info->scale.h, sy = factor * info->scale.v;
  const double c = std::cos(r), s = std::sin(r);
  // The offset is turned, then scaled.
  const double ox = c * info->offset.h - s * info->offset.v, oy = s * info->offset.h + c * info->offset.v;
  const double px = ox * sx + g->lastPoint.h, py = oy * sy + g->lastPoint.v;
  gCurrentScale_Mbr = {AIReal(sx), AIReal(sy)};

  // Centre to the origin, scale, shear, turn, move to the position.
  const double sh = info->shear.h, sv = info->shear.v;
  // The four terms are the product of the three steps. Without shear or turn they are sx, 0, 0 and
  // sy; a quarter turn without shear gives b = sx and c = -sy.
  const double a = c * sx - s * sv * sx, cc = c * sh * sy - s * sy;
  const double b = s * sx + c * sv * sx, d = s * sh * sy + c * sy;
  const AIRealPoint centre = gOrgPoint_Mbr[info->symbolIndex];
  AIRealMatrix m{};
  m.a = AIReal(a);
  m.b = AIReal(b);
  m.c = AIReal(cc);
  m.d = AIReal(d);
  // The translation makes the symbol's centre land on the position: with a = 2, c = 0, a centre at
  // 10 and px = 100 it is 80, and 2 * 10 + 80 = 100.
  m.tx = AIReal(px - (a * centre.h + cc * centre.v));
  m.ty = AIReal(py - (b * centre.h + d * centre.v));
  // A copy the reals cannot hold (a huge width or a symbol far away) is left out.
  if (!placesFinitely(m, centre, gBound_Mbr[info->symbolIndex], info->distort)) return kNoErr;
  const AIFourColorStyle four{info->fourColor[0], info->fourColor[1], info->fourColor[2], info->fourColor[3]};
  const AIThreeColorStyle three{info->threeColor[0], info->threeColor[1], info->threeColor[2]};
  const AIGrayColorStyle gray{info->grayColor};
  return generatePath(symbolArt, m, info->distort, four, three, gray, below, patternFlag);
}

namespace {

bool fadesOpacity() { return gMbrGpp->fadeKind != 0 && gMbrGpp->transparency_f; }

// Placed, raster, mesh and symbol art are mapped whole; paths are reshaped
// and repainted; groups and compound paths are entered.
[[nodiscard]] AIErr transformInside(AIArtHandle art, const AIRealMatrix& matrix, const AIRealPoint& distortion,
                      const AIFourColorStyle& four, const AIThreeColorStyle& three, const AIGrayColorStyle& gray,
                      short* patternFlag) {
  return forEachLeafBelow(art, [&](AIArtHandle leaf, int16_t type) -> AIErr {
    switch (type) {
      case kPlacedArt:
      case kRasterArt:
      case kMeshArt:
      case kSymbolArt:
        return sAITransformArt->TransformArt(leaf, &matrix, 1, kTransformObjects);
      case kPathArt:
        // The 0 stands where generatePath passes transparency_f for a single path: here the
        // container has already been through transOpaque_Mbr as a whole, and its paths would
        // otherwise fade a second time.
        return transformPath_Mbr(leaf, &matrix, &distortion, &four, &three, &gray, 0, patternFlag);
      default:
        return kNoErr;
    }
  });
}

}  // namespace

AIErr generatePath(ArtObject* symbolArt, const AIRealMatrix& matrix, AIRealPoint distortion,
                   const AIFourColorStyle& fourColor, const AIThreeColorStyle& threeColor,
                   const AIGrayColorStyle& grayColor, short below, short* patternFlag) {
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(symbolArt, &type)) return err;
  // Other kinds at the top level make no copy and leave the shared state as it was.
  if (type != kGroupArt && type != kCompoundPathArt && type != kPathArt && type != kSymbolArt) return kNoErr;
  // A path's first copy goes inside the path's group, so that disposing of
  // the group takes every copy of the path with it.
  AIArtHandle copy = nullptr;
  AIErr err = kNoErr;
  // For the first copy gUpperPath_Mbr must hold the path's group; after that it holds the topmost
  // copy. A copy below goes under the one made last, any other over the topmost.
  if (gDupSum_Mbr == 0)
    err = sAIArt->DuplicateArt(symbolArt, kPlaceInsideOnTop, gUpperPath_Mbr, &copy);
  else if (below)
    err = sAIArt->DuplicateArt(symbolArt, kPlaceBelow, gPrvPath_Mbr, &copy);
  else
    err = sAIArt->DuplicateArt(symbolArt, kPlaceAbove, gUpperPath_Mbr, &copy);
  if (err) return err;
  // A copy put below leaves the topmost one unchanged, so a later copy above still lands over the
  // whole stack.
  if (gDupSum_Mbr == 0 || !below) gUpperPath_Mbr = copy;

  const MetaBrushPGParams& p = *gMbrGpp;
  if (type == kGroupArt || type == kCompoundPathArt) {
    if (fadesOpacity())
      if ((err = transOpaque_Mbr(copy))) return err;
    err = transformInside(copy, matrix, distortion, fourColor, threeColor, grayColor, patternFlag);
  } else if (type == kSymbolArt) {
    err = sAITransformArt->TransformArt(copy, &matrix, 1, kTransformObjects);
    if (!err && fadesOpacity()) err = transOpaque_Mbr(copy);
  } else {
    err = transformPath_Mbr(copy, &matrix, &distortion, &fourColor, &threeColor, &grayColor, p.transparency_f,
                            patternFlag);
  }
  if (err) return err;
  // Lowered after the copy has used it, so the first copy gets the starting value; the decrement
  // stops at 0.
  if (p.fadeKind != 0 && gFade_Mbr > 0) gFade_Mbr = std::max(0.0, gFade_Mbr - gFadeDecrement_Mbr);
  // Reached only when the copy succeeded. The next copy relies on these three to find its
  // neighbour and to know that it is not the first.
  gPrvPath_Mbr = copy;
  g->first_f = 0;
  ++gDupSum_Mbr;
  return kNoErr;
}
