/*
 * Builds the art of a trail object. updateTrail first duplicates the sources into the work group,
 * then trailOf takes one source at a time: it copies the record into the working record, resets
 * the state of the copy being made, lets fillTrailSteps lay out a table of steps and passes that
 * to makeCopies, which duplicates the source once per step and sends its paths through
 * transformPath_Tra. Size and tint reach the path code through the globals below, not as
 * arguments, so they must be set before a path is transformed.
 */
#include "TrailGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "AITransformArt.h"
#include "TrailColorSteps.h"
#include "core/ArtChildren.h"
#include "core/ArtHelpers.h"
#include "core/HostBlock.h"
#include "core/KALDORIX4Globals.h"
#include "core/PresetRecordHeader.h"
#include "framework/Suites.h"
#include "livegroups/common/EffectColors.h"
#include "livegroups/common/FiniteExtents.h"
#include "livegroups/common/SourceChain.h"
#include "livegroups/common/WorkBound.h"

namespace {

// The copy being made.
double gCurrentTint_Tra = 0;
// Set before each copy is transformed; transformGradients needs it to recognise a half turn in the
// matrix.
AIRealPoint gCurrentSize_Tra = {1, 1};
double gCurrentAngle = 0;

constexpr int32_t kGradientOptions = kTransformFillGradients | kTransformStrokeGradients;
constexpr int32_t kPatternOptions = kTransformFillPatterns | kTransformStrokePatterns;
constexpr double kHalfTurnTolerance = 0.0001;

// Share of the way covered at x, running from 0 to 1 in every kind: at x = 0.5 kind 0 gives 0.25,
// kind 2 gives 0.75 and the others 0.5.
double curve(int32_t stepKind, double x) {
  if (stepKind == 0) return x * x;
  if (stepKind == 2) return 1 - (1 - x) * (1 - x);
  return x;
}

bool near0(double x) { return x > -kHalfTurnTolerance && x < kHalfTurnTolerance; }

// A turn by half a circle at equal sizes leaves the gradient's matrix
// degenerate for the host: it is turned in two quarter steps instead.
[[nodiscard]] AIErr transformGradients(AIArtHandle path, const AIRealMatrix& m) {
  const AIReal sx = std::abs(gCurrentSize_Tra.h), sy = std::abs(gCurrentSize_Tra.v);
  if (!(near0(m.a + sx) && near0(m.b) && near0(m.c) && near0(m.d + sy)))
    return sAITransformArt->TransformArt(path, &m, 1, kGradientOptions);
  // For size 1 the first matrix takes (x, y) to (y, -x) and the second takes that to (-x, -y). The
  // translation stands in the second alone, since the first would otherwise be followed by a turn
  // of the shift as well.
  const AIRealMatrix quarter = {0, -1, 1, 0, 0, 0};
  const AIRealMatrix rest = {0, -sx, sy, 0, m.tx, m.ty};
  if (AIErr err = sAITransformArt->TransformArt(path, &quarter, 1, kGradientOptions)) return err;
  return sAITransformArt->TransformArt(path, &rest, 1, kGradientOptions);
}

// A stored gray target takes the model of the paint it is stepped against,
// when both stored targets are gray.
[[nodiscard]] AIErr adaptTargets(const AIPathStyle& style, TrailPGParams& w) {
  if (w.color2.kind != kGrayColor) return kNoErr;
  // Gray counts ink and RGB counts light, so gray 0.25 becomes 0.75 in the three RGB channels, but
  // 0.25 of black in process colour. The change stays in the working record: once color2 is no
  // longer gray, later paths stop at the check above until trailOf copies the record again.
  const AIReal gray1 = w.color1.c.g.gray, gray2 = w.color2.c.g.gray;
  if (style.fill.color.kind == kThreeColor && w.color1.kind == kGrayColor) {
    w.color1.kind = kThreeColor;
    w.color1.c.rgb = {1 - gray1, 1 - gray1, 1 - gray1};
  } else if (style.fill.color.kind == kFourColor) {
    if (w.color1.kind == kCustomColor)
      if (AIErr err = toProcess(w.color1)) return err;
    if (w.color1.kind == kGrayColor) {
      w.color1.kind = kFourColor;
      w.color1.c.f = {0, 0, 0, gray1};
    }
  }
  if (style.stroke.color.kind == kThreeColor) {
    w.color2.kind = kThreeColor;
    w.color2.c.rgb = {1 - gray2, 1 - gray2, 1 - gray2};
  } else if (style.stroke.color.kind == kFourColor) {
    w.color2.kind = kFourColor;
    w.color2.c.f = {0, 0, 0, gray2};
  }
  return kNoErr;
}

[[nodiscard]] AIErr moveSegments(AIArtHandle path, const AIRealMatrix& m) {
  int16_t count = 0;
  if (AIErr err = sAIPath->GetPathSegmentCount(path, &count)) return err;
  if (count <= 0) return kNoErr;
  std::vector<AIPathSegment> segments(count);
  if (AIErr err = sAIPath->GetPathSegments(path, 0, count, segments.data())) return err;
  // The handles are absolute points like the anchor, so the same matrix applies to all three.
  for (AIPathSegment& s : segments)
    for (AIRealPoint* p : {&s.p, &s.in, &s.out}) sAIRealMath->AIRealMatrixXformPoint(&m, p, p);
  return sAIPath->SetPathSegments(path, 0, count, segments.data());
}

[[nodiscard]] AIErr rampOpacity(AIArtHandle path, const TrailPGParams& w) {
  if (!(w.opacity < 1)) return kNoErr;
  const double c = std::min(1.0, gCurrentTint_Tra);
  AIReal opacity = 1;
  if (AIErr err = sAIBlendStyle->GetOpacity(path, &opacity)) return err;
  // The factor runs from startTint at c = 0 to the record's opacity at c = 1 and multiplies the
  // path's own opacity: with 0.96 and 0.5 it is 0.73 halfway.
  return sAIBlendStyle->SetOpacity(path, AIReal(opacity * (w.opacity * c + (1 - c) * w.startTint)));
}

// The paths among the descendants, depth first, children in order.
[[nodiscard]] AIErr transformLeaves(AIArtHandle art, const AIRealMatrix& m) {
  return forEachLeafBelow(art, [&m](AIArtHandle leaf, int16_t type) {
    return type == kPathArt ? transformPath_Tra(leaf, m, false) : kNoErr;
  });
}

AIRealMatrix copyMatrix(AIRealPoint s, const TrailStep& e) {
  AIRealMatrix m{};
  // The start point goes to the origin first, so that size and turn act about it; the last
  // translation carries it to the step's place.
  sAIRealMath->AIRealMatrixSetTranslate(&m, -s.h, -s.v);
  sAIRealMath->AIRealMatrixConcatScale(&m, AIReal(e.hrzSize), AIReal(e.vrtSize));
  sAIRealMath->AIRealMatrixConcatRotate(&m, AIReal(e.rotation));
  sAIRealMath->AIRealMatrixConcatTranslate(&m, AIReal(e.h), AIReal(e.v));
  return m;
}

[[nodiscard]] AIErr makeCopies(AIArtHandle source, AIArtHandle into, const TrailPGParams& p, AIRealPoint s,
                 const TrailStep* table, int16_t n) {
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(source, &type)) return err;
  const bool container = type == kGroupArt || type == kCompoundPathArt;
  if (type != kPathArt && !container) return kNoErr;
  const int16_t order = p.paintOrder == 0 ? kPlaceInsideOnTop : kPlaceInsideOnBottom;
  for (int16_t c = 0; c < n; ++c) {
    const TrailStep& e = table[c + 1];
    gCurrentSize_Tra = {AIReal(e.hrzSize), AIReal(e.vrtSize)};
    gCurrentAngle = e.rotation;
    const AIRealMatrix m = copyMatrix(s, e);
    AIArtHandle copy = nullptr;
    if (AIErr err = sAIArt->DuplicateArt(source, order, into, &copy)) return err;
    if (AIErr err = container ? transformLeaves(copy, m) : transformPath_Tra(copy, m, false)) return err;
    // Set for the next copy: copy c is painted with the tint of entry c, and the first with the 0
    // set by trailOf, while the geometry comes from entry c + 1. Five even copies get tints 0,
    // 0.25, 0.5, 0.75 and 1.
    gCurrentTint_Tra = c == n - 1 ? 1 : table[c + 1].tint;
  }
  return kNoErr;
}

[[nodiscard]] AIErr trailOf(AIArtHandle source, AIArtHandle into, const TrailPGParams& p) {
  TrailPGParams& w = *gTraGpp;
  // The header is skipped, so the working record keeps its own. Copying again for each source also
  // undoes what adaptTargets changed for the source before.
  std::memcpy(reinterpret_cast<char*>(&w) + sizeof(PresetRecordHeader),
              reinterpret_cast<const char*>(&p) + sizeof(PresetRecordHeader),
              sizeof(TrailPGParams) - sizeof(PresetRecordHeader));
  AIRealRect b{};
  if (AIErr err = sAIArt->GetArtBounds(source, &b)) return err;
  gCurrentTint_Tra = 0;
  gCurrentSize_Tra = {1, 1};
  gCurrentAngle = 0;
  const AIRealPoint s = {AIReal((b.left + b.right) / 2 + p.centerVector.h),
                         AIReal((b.top + b.bottom) / 2 + p.centerVector.v)};
  const auto n = static_cast<int16_t>(p.step);
  // One entry more than there are copies, for the start point; a negative count is taken as 0.
  HostBlock block(sizeof(TrailStep) * (std::max<int16_t>(n, 0) + 1), "tDelta");
  if (block.error()) return block.error();
  auto* table = reinterpret_cast<TrailStep*>(block.get());
  fillTrailSteps(p, w.stepKind, s, table, n);
  // Steps past the largest real make nothing (FiniteExtents.h).
  for (int16_t k = 0; n >= 1 && k <= n; ++k)
    if (AIErr err = checkFinite({table[k].h, table[k].v, table[k].hrzSize, table[k].vrtSize})) return err;
  if (n >= 1)
    if (AIErr err = makeCopies(source, into, p, s, table, n)) return err;
  return p.crossHairs_f ? makeCrossHairs(into, s) : kNoErr;
}

}  // namespace

void fillTrailSteps(const TrailPGParams& p, int32_t stepKind, AIRealPoint s, TrailStep* table, int16_t n) {
  table[0] = {s.h, s.v, 1, 1, 0, 0};
  if (n < 1) return;
  const AIRealPoint e = {AIReal(s.h + p.offsetVector.h), AIReal(s.v + p.offsetVector.v)};
  const AIReal length = sAIRealMath->AIRealPointLength(&s, &e);
  const AIReal direction = sAIRealMath->AIRealPointAngle(&s, &e);
  // The tint has n - 1 gaps between n copies, so that the first copy has ratio 0 and the last 1; a
  // single copy would divide by zero.
  const double q = n >= 2 ? 1.0 / (n - 1) : 1.0;
  AIRealPoint evenStep{};
  sAIRealMath->AIRealPointLengthAngle(AIReal(length / n), direction, &evenStep);
  double u = 0, t = 0;
  for (int16_t k = 1; k <= n; ++k) {
    u += 1.0 / n;
    t += q;
    const double f = curve(stepKind, u);
    AIRealPoint at{};
    // Curved spacing is measured from the start point each time, even spacing adds one fixed step
    // to the entry before. Over 100 points with 4 copies kind 0 gives 6.25, 25, 56.25 and 100, the
    // even kind 25, 50, 75 and 100.
    if (stepKind == 0 || stepKind == 2) {
      sAIRealMath->AIRealPointLengthAngle(AIReal(length * f), direction, &at);
      at = {AIReal(s.h + at.h), AIReal(s.v + at.v)};
    } else {
      at = {AIReal(table[k - 1].h + evenStep.h), AIReal(table[k - 1].v + evenStep.v)};
    }
    table[k] = {at.h, at.v, 1 + (p.hrzSize - 1) * f, 1 + (p.vrtSize - 1) * f, f * p.angle, curve(stepKind, t)};
  }
}

AIErr transformPath_Tra(AIArtHandle path, const AIRealMatrix& matrix, bool geometryOnly) {
  if (AIErr err = moveSegments(path, matrix)) return err;
  if (geometryOnly) return kNoErr;
  TrailPGParams& w = *gTraGpp;
  if (AIErr err = rampOpacity(path, w)) return err;
  AIPathStyle style{};
  if (AIErr err = sAIPathStyle->GetPathStyle(path, &style)) return err;
  if (style.fill.color.kind == kGradient) {
    if (AIErr err = transformGradients(path, matrix)) return err;
    // The transform changed the gradient held in the path's style, so the style is read again;
    // writing the earlier one back at the end would undo the change.
    if (AIErr err = sAIPathStyle->GetPathStyle(path, &style)) return err;
  }
  if (style.fill.color.kind == kPattern || style.stroke.color.kind == kPattern) {
    if (AIErr err = sAITransformArt->TransformArt(path, &matrix, 1, kPatternOptions)) return err;
    if (AIErr err = sAIPathStyle->GetPathStyle(path, &style)) return err;
  }
  if (AIErr err = adaptTargets(style, w)) return err;
  // At ratio 0 with a full startTint the path keeps its own colours, so no style is written.
  if (gCurrentTint_Tra == 0 && w.startTint == 1) return kNoErr;
  if (AIErr err = stepPathColors(style, std::min(1.0, gCurrentTint_Tra))) return err;
  return sAIPathStyle->SetPathStyle(path, &style);
}

AIErr updateTrail(const GeneratorArt& art, const void* record) {
  const auto& p = *static_cast<const TrailPGParams*>(record);
  // Checked before any art is made, so a refused object adds nothing to the work group.
  if (AIErr err = checkChainWorkBound(std::max<int16_t>(static_cast<int16_t>(p.step), 0), art.copy)) return err;
  const AIErr placed = forEachInChain(art.copy, [&](AIArtHandle source) {
    AIArtHandle shown = nullptr;
    return sAIArt->DuplicateArt(source, kPlaceInsideOnBottom, art.workGroup, &shown);
  });
  if (placed) return placed;
  return forEachInChain(art.copy, [&](AIArtHandle source) { return trailOf(source, art.workGroup, p); });
}
