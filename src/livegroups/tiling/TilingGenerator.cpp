/*
 * Lays a grid of copies for each piece of the source chain. The grid is built line by line along
 * an inner axis, which is horizontal unless offsetDir makes it vertical; each line is a group of
 * its own. The piece's bounds give the pitches, running offsets then place the cells, and the far
 * ends noted on the way size the closing rectangle. Random numbers come from one seeded sequence,
 * so the order of the draws is part of the result.
 */
#include "TilingGenerator.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "AIGroup.h"
#include "AIPath.h"
#include "AIPathStyle.h"
#include "core/HostBlock.h"
#include "core/NumberUtils.h"
#include "framework/Suites.h"
#include "livegroups/common/CopyTransforms.h"
#include "livegroups/common/FiniteExtents.h"
#include "livegroups/common/SourceChain.h"
#include "livegroups/common/SpacingStyle.h"
#include "livegroups/common/WorkBound.h"

namespace {

constexpr double kShuffleScale = 2147483647.0;
constexpr AIReal kRectResolution = 800;

// One direction of the grid: columns along x, rows along y.
struct Axis {
  int32_t count = 0;
  double extent = 0;  // w or h
  double centre = 0;
  double gap = 0;
  // Distance between the centres of neighbouring cells at full size.
  double pitch = 0;
  bool sizeRamp = false;
  double sizeStep = 0;
  double rotStep = 0;
  double lastSize = 1;
};

Axis axisOf(int32_t count, double extent, double centre, double move, bool relative, bool sizeOn, double lastSize,
            bool rotOn, double lastRot) {
  Axis a;
  a.count = count;
  a.extent = extent;
  a.centre = centre;
  a.gap = relative ? move * extent : move;
  a.pitch = extent + a.gap;
  a.sizeRamp = sizeOn && count > 1 && lastSize != 1;
  a.sizeStep = a.sizeRamp ? (1 - lastSize) / (count - 1) : 0;
  a.rotStep = rotOn && count > 1 && lastRot != 0 ? lastRot / (count - 1) : 0;
  a.lastSize = lastSize;
  return a;
}

// The random part of one cell, in the document's directions.
struct CellJitter {
  double dx = 0, dy = 0, sx = 0, sy = 0, angle = 0;
};

// A switch that is off draws nothing, so turning one on shifts the random sequence for what
// follows.
double draw(bool on, double amount) { return on ? rangeRandom(-1, 1) * amount : 0; }

class PieceGrid {
 public:
  PieceGrid(const TilingPGParams& p, AIArtHandle piece, AIArtHandle workGroup)
      : p_(p), piece_(piece), workGroup_(workGroup), columnWise_(p.offsetDir != 0) {}

  [[nodiscard]] AIErr lay() {
    AIRealRect b{};
    // Bounds without strokes, so stroke width does not widen the pitch.
    if (AIErr err = sAIArt->GetArtTransformBounds(piece_, nullptr, kNoStrokeBounds, &b)) return err;
    bounds_ = b;
    centre_ = {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    const bool relative = p_.moveStyle == kSpacingRelative;
    const Axis x = axisOf(p_.hrzCopy, b.right - b.left, centre_.h, p_.hrzMove, relative, p_.hrzLastSize_f,
                          p_.hrzLastSize, p_.hrzLastRot_f, p_.hrzLastRot);
    const Axis y = axisOf(p_.vrtCopy, b.top - b.bottom, centre_.v, p_.vrtMove, relative, p_.vrtLastSize_f,
                          p_.vrtLastSize, p_.vrtLastRot_f, p_.vrtLastRot);
    inner_ = columnWise_ ? y : x;
    line_ = columnWise_ ? x : y;
    rotRamps_ = x.rotStep != 0 || y.rotStep != 0;
    shift_ = p_.offset_f ? p_.offset : 0;
    jitterOn_ = {x.pitch * p_.hrzPosRnd, y.pitch * p_.vrtPosRnd, p_.hrzSizeRnd, p_.vrtSizeRnd, p_.angleRnd};
    if (inner_.count < 1 || line_.count < 1) return kNoErr;
    // Gaps and pitches past the largest real make nothing (FiniteExtents.h).
    if (AIErr err = checkFinite({x.gap, x.pitch, y.gap, y.pitch, jitterOn_.dx, jitterOn_.dy})) return err;

    // Owns the memory behind scales_, so lines() and rectangle() have to run before this function
    // returns.
    std::optional<HostBlock> table;
    if (p_.scaling_f) {
      table.emplace((inner_.count + 1) * sizeof(double), "scaleTable");
      if (table->error()) return table->error();
      scales_ = {reinterpret_cast<double*>(table->get()), size_t(inner_.count)};
      for (double& s : scales_) s = rangeRandom(p_.scaleMin, p_.scaleMax);
    }
    // Taken before lines() shuffles the table: it is the near edge of the first line's first cell,
    // measured from the centre, and both later lines and the rectangle start from it.
    start_ = -inner_.extent / 2 * firstScale();
    if (AIErr err = lines()) return err;
    return rectangle();
  }

 private:
  double firstScale() const { return scales_.empty() ? 1 : scales_[0]; }
  int16_t order(int32_t code) const { return code == 0 ? kPlaceInsideOnTop : kPlaceInsideOnBottom; }
  // paintOrder goes with the horizontal direction and paintOrderV with the vertical, so the two
  // swap roles when lines are columns.
  int16_t lineOrder() const { return order(columnWise_ ? p_.paintOrder : p_.paintOrderV); }
  int16_t cellOrder() const { return order(columnWise_ ? p_.paintOrderV : p_.paintOrder); }

  [[nodiscard]] AIErr lines() {
    // innerCum and lineCum are offsets from the source piece, not page positions; the first cell
    // starts at 0, 0.
    double innerCum = 0, lineCum = 0, rotation = 0, lineSize = 1;
    for (int32_t l = 0; l < line_.count; ++l) {
      AIArtHandle group = nullptr;
      if (AIErr err = sAIArt->NewArt(kGroupArt, lineOrder(), workGroup_, &group)) return err;
      if (rotRamps_) rotation = l * line_.rotStep;
      double innerSize = 1;
      for (int32_t c = 0; c < inner_.count; ++c) {
        const double scale = scales_.empty() ? 1 : scales_[c];
        // Drawn even for cells the checkerboard leaves out, so switching it on does not change the
        // jitter of the others.
        const CellJitter j = jitter();
        if (!p_.checker_f || l % 2 == c % 2)
          if (AIErr err = place(group, innerCum, lineCum, rotation, innerSize * scale, lineSize, j)) return err;
        // No step after the last cell: innerCum stays at its centre, and scales_[c + 1] below
        // stays inside the table.
        if (c == inner_.count - 1) continue;
        double step = inner_.pitch;
        if (inner_.sizeRamp) {
          innerSize -= inner_.sizeStep;
          // The mean size of the two neighbours keeps the gap between them even. With step 0.125
          // the first two cells are 1 and 0.875, so the extent counts 0.9375 times.
          if (p_.resizeMove_f) step = std::fabs(1 - (c + 0.5) * inner_.sizeStep) * inner_.extent + inner_.gap;
        }
        innerCum += step;
        // Adds half of what each neighbour gains or loses by its random scale; 0.5 beside 1.5
        // cancels out to no change.
        if (!scales_.empty()) innerCum += (scales_[c] - 1 + scales_[c + 1] - 1) * inner_.extent / 2;
        if (rotRamps_) rotation += inner_.rotStep;
      }
      // The first line alone sets the far inner end, before any shift or shuffle. The trailing gap
      // is included: three cells of 100 with gap 20, centred at 0, end at 240 + 50 + 20 = 310.
      if (l == 0) {
        const double last = scales_.empty() ? 1 : scales_.back();
        farInner_ = inner_.centre + innerCum + last * inner_.extent / 2 * inner_.lastSize + inner_.gap;
      }
      if (l == line_.count - 1) {
        farLine_ = line_.centre + lineCum + line_.lastSize * line_.extent / 2 + line_.gap;
        break;
      }
      if (line_.sizeRamp) lineSize -= line_.sizeStep;
      if (line_.sizeRamp && p_.resizeMove_f)
        lineCum += std::fabs(1 - (l + 0.5) * line_.sizeStep) * line_.extent + line_.gap;
      else
        lineCum = (l + 1) * line_.pitch;
      innerCum = nextLineStart(l);
    }
    return kNoErr;
  }

  // Gives the inner offset of the line after l. With random scales, the near edges line up: extent
  // 100 and a first scale of 0.5 make start_ -25, so a next line beginning with scale 1.5 starts
  // at 75 - 25 = 50, its edge again at -25. Otherwise a shift of 0.5 at pitch 100 gives 50, 100,
  // 150 when it accumulates, and 50, 0, 50 when it alternates.
  double nextLineStart(int32_t l) {
    if (!scales_.empty()) {
      shuffle();
      const double start = shift_ != 0 ? rangeRandom(p_.scaleMin, p_.scaleMax) * shift_ * inner_.extent + start_ : start_;
      return scales_[0] * inner_.extent / 2 + start;
    }
    if (p_.offsetAddition_f) return (l + 1) * shift_ * inner_.pitch;
    return l % 2 == 0 ? shift_ * inner_.pitch : 0;
  }

  // In double, so that the single-precision build tiles alike.
  void shuffle() {
    const auto n = static_cast<int32_t>(scales_.size());
    for (int32_t k = 0; k < n; ++k) {
      const double u = sAIRandom->FloatRnd();
      // The scale is the largest int32_t, so a draw of up to 1 still fits the cast; the remainder
      // then picks an entry of the table.
      const int32_t j = static_cast<int32_t>(u * kShuffleScale) % n;
      std::swap(scales_[k], scales_[j]);
    }
  }

  CellJitter jitter() {
    CellJitter j;
    j.dx = draw(p_.hrzPosRnd_f, jitterOn_.dx);
    j.dy = draw(p_.vrtPosRnd_f, jitterOn_.dy);
    j.sx = draw(p_.hrzSizeRnd_f, jitterOn_.sx);
    j.sy = draw(p_.vrtSizeRnd_f, jitterOn_.sy);
    j.angle = draw(p_.angleRnd_f, jitterOn_.angle);
    return j;
  }

  // Turns inner and line values back into x and y. Size jitter is added to the scale, not
  // multiplied into it.
  AIErr place(AIArtHandle group, double innerCum, double lineCum, double rotation, double innerScale,
              double lineScale, const CellJitter& j) {
    AIArtHandle copy = nullptr;
    if (AIErr err = sAIArt->DuplicateArt(piece_, cellOrder(), group, &copy)) return err;
    CopyTransform t;
    t.tx = (columnWise_ ? lineCum : innerCum) + j.dx;
    t.ty = (columnWise_ ? innerCum : lineCum) + j.dy;
    t.rot1 = rotation;
    t.sx = (columnWise_ ? lineScale : innerScale) + j.sx;
    t.sy = (columnWise_ ? innerScale : lineScale) + j.sy;
    t.rot2 = j.angle;
    return transformCopyAvoidingMultiplesOfPi(copy, t, centre_);
  }

  // Covers the grid from the first cell's near edges to the far ends plus one gap, so three cells
  // at pitch 120 span 360. Made after the lines, it lies above them.
  [[nodiscard]] AIErr rectangle() {
    AIRealRect r{};
    if (columnWise_) {
      r = {bounds_.left, static_cast<AIReal>(farInner_), static_cast<AIReal>(farLine_),
           static_cast<AIReal>(centre_.v + start_)};
    } else {
      r = {static_cast<AIReal>(centre_.h + start_), static_cast<AIReal>(farLine_), static_cast<AIReal>(farInner_),
           bounds_.bottom};
    }
    AIArtHandle path = nullptr;
    const AIErr err = makeRectPath(workGroup_, r, &path);
    if (err || !p_.clippingMask_f || !path) return err;
    if (AIErr e = sAIGroup->SetGroupClipped(workGroup_, true)) return e;
    return sAIArt->SetArtUserAttr(path, kArtIsClipMask, kArtIsClipMask);
  }

  const TilingPGParams& p_;
  AIArtHandle piece_;
  AIArtHandle workGroup_;
  bool columnWise_;
  AIRealRect bounds_{};
  AIRealPoint centre_{};
  Axis inner_, line_;
  bool rotRamps_ = false;
  double shift_ = 0;
  CellJitter jitterOn_;
  std::span<double> scales_;
  double start_ = 0;
  double farInner_ = 0;
  double farLine_ = 0;
};

}  // namespace

AIErr makeRectPath(AIArtHandle group, const AIRealRect& rect, AIArtHandle* path) {
  if (AIErr err = sAIArt->NewArt(kPathArt, kPlaceInsideOnTop, group, path)) return err;
  const AIRealPoint corners[4] = {
      {rect.left, rect.top}, {rect.left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rect.top}};
  AIPathSegment segments[4];
  // Both handles sit on the anchor, which makes the sides straight.
  for (int k = 0; k < 4; ++k) segments[k] = {corners[k], corners[k], corners[k], true};
  if (AIErr err = sAIPath->SetPathSegments(*path, 0, 4, segments)) return err;
  if (AIErr err = sAIPath->SetPathClosed(*path, true)) return err;
  AIPathStyle style{};
  style.fill.color.kind = kNoneColor;
  style.stroke.color.kind = kNoneColor;
  style.resolution = kRectResolution;
  return sAIPathStyle->SetPathStyle(*path, &style);
}

AIErr generateTiling(const GeneratorArt& art, const void* record) {
  const auto& p = *static_cast<const TilingPGParams*>(record);
  // Multiplied as doubles, so large counts cannot overflow an integer before the check.
  if (AIErr err = checkChainWorkBound(double(p.hrzCopy) * p.vrtCopy, art.copy)) return err;
  return forEachInChain(art.copy, [&](AIArtHandle piece) {
    // Reseeding here starts each piece on the same sequence, whatever the pieces before it drew.
    sAIRandom->SetRndSeed(p.seed);
    return PieceGrid(p, piece, art.workGroup).lay();
  });
}
