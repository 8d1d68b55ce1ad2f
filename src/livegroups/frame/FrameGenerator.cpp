/*
 * Builds a frame by computing where the copies go and then duplicating each piece there.
 * generateFrame bounds the work and visits the source pieces; for each, frameOf measures it, gets
 * a list of offsets and turns from frameCopies, and places one duplicate per entry. The two walks
 * only do arithmetic on the piece's width and height, so the layout can be worked out without
 * touching art. Offsets are relative to the piece, whose own position is the first entry.
 */
#include "FrameGenerator.h"

#include <algorithm>

#include "FramePGLimits.h"
#include "core/Angles.h"
#include "framework/Suites.h"
#include "livegroups/common/CopyTransforms.h"
#include "livegroups/common/FiniteExtents.h"
#include "livegroups/common/SourceChain.h"
#include "livegroups/common/WorkBound.h"

namespace {

// The spacings of a walk: along the first side (s1, c1) and across it (s2, c2).
struct FrameSpacing {
  double s1, c1, s2, c2;
};

// Lays down the copies of one walk. sign turns the copies counterclockwise (1)
// or clockwise (-1).
class FrameWalk {
 public:
  FrameWalk(const FramePGParams& p, double sign) : p_(p), sign_(sign) {}
  void side(int32_t count, double x, double y, double stepX, double stepY, double quarters) {
    // A count of zero or less adds nothing. Only the third side, at two quarters, is marked for
    // turning in two steps.
    for (int32_t i = 0; i < count; ++i) add(x + i * stepX, y + i * stepY, quarters, quarters == 2);
  }
  void corner(double x, double y, double quarters) {
    if (corners()) add(x, y, quarters, false);
  }
  std::vector<FrameCopy> copies;

 private:
  // Corner copies need an exact ratio of 0, because any other ratio shifts the neighbouring sides
  // off the common corner point.
  bool corners() const { return p_.cornerArrange_f && p_.styleRatio == 0; }
  void add(double x, double y, double quarters, bool inTwoSteps) {
    // Corners come at half quarters: 0.5 counterclockwise is a turn of 45 degrees, 2.5 is 225.
    const double turn = p_.keepAngle_f ? 0 : sign_ * quarters * kPi / 2;
    copies.push_back({x, y, turn, inTwoSteps});
  }
  const FramePGParams& p_;
  double sign_;
};

FrameSpacing spacingOf(const FramePGParams& p, double along, double across) {
  // An absolute spacing is a length and serves both directions alike; a relative one is multiplied
  // by the piece's extent in each direction.
  if (p.moveStyle != kSpacingRelative) return {p.move, p.cornerMove, p.move, p.cornerMove};
  return {along * p.move, along * p.cornerMove, across * p.move, across * p.cornerMove};
}

std::vector<FrameCopy> counterclockwise(const FramePGParams& p, double w, double h) {
  // Copies turned by a quarter extend vertically by the piece's width, so the vertical spacing is
  // based on h only when the angle is kept.
  const auto [sH, cH, sV, cV] = spacingOf(p, w, p.keepAngle_f ? h : w);
  const int32_t nH = p.hrzCopy, nV = p.vrtCopy;
  const double A = cH * p.styleRatio, B = p.styleRatio * cV;
  // Taken from the product, so a negative corner spacing with a negative ratio also counts as
  // ahead. Ahead, the next side's line moves in by the ratio; otherwise its start moves back along
  // that line.
  const bool ahead = A >= 0;
  FrameWalk walk(p, 1);
  walk.side(nH, 0, 0, sH, 0, 0);
  // With the default counts and a piece 10 wide, the first side ends at 110 and its corner lies at
  // 120. The second side runs from y 10 to 80, the third lies at 90, and the fourth ends at 10,
  // leaving the last corner at (-10, 0).
  const double X1 = (nH - 1) * sH + cH;
  walk.corner(X1, 0, 0.5);
  const double Xr = ahead ? X1 - A : X1;
  const double Y0 = ahead ? cV : cV + B;
  walk.side(nV, Xr, Y0, 0, sV, 1);
  const double Y1 = Y0 + (nV - 1) * sV + cV;
  walk.corner(Xr, Y1, 1.5);
  const double Yt = ahead ? Y1 - B : Y1;
  const double X = ahead ? Xr - cH : Xr - (cH + A);
  walk.side(nH, X, Yt, -sH, 0, 2);
  const double X2 = X - (nH - 1) * sH - cH;
  walk.corner(X2, Yt, 2.5);
  const double Xl = ahead ? X2 + A : X2;
  // Starts the fourth side as far below the third as the second starts above the first, so
  // opposite sides mirror each other.
  const double Yl = Yt - Y0;
  walk.side(nV, Xl, Yl, 0, -sV, 3);
  walk.corner(Xl, Yl - (nV - 1) * sV - cV, 3.5);
  return walk.copies;
}

std::vector<FrameCopy> clockwise(const FramePGParams& p, double w, double h) {
  // The first side runs upwards here, so h is the extent along it, and turned copies take h across
  // as well.
  const auto [sV, cV, sH, cH] = spacingOf(p, h, p.keepAngle_f ? w : h);
  const int32_t nH = p.hrzCopy, nV = p.vrtCopy;
  const double A = cH * p.styleRatio, B = p.styleRatio * cV;
  const bool ahead = A >= 0;
  FrameWalk walk(p, -1);
  walk.side(nV, 0, 0, 0, sV, 0);
  const double Y1 = (nV - 1) * sV + cV;
  walk.corner(0, Y1, 0.5);
  // The reverse of the other walk: ahead shortens the start along the next side, otherwise its
  // line moves in. With a corner spacing of 4, a ratio of 0.5 starts it 2 to the right and 4 above
  // the last copy.
  const double Xs = ahead ? cH - A : cH;
  const double Yt = ahead ? Y1 : Y1 + B;
  walk.side(nH, Xs, Yt, sH, 0, 1);
  const double X1 = Xs + (nH - 1) * sH + cH;
  walk.corner(X1, Yt, 1.5);
  const double Xr = ahead ? X1 : X1 + A;
  const double Y = ahead ? Yt - (cV - B) : Yt - cV;
  walk.side(nV, Xr, Y, 0, -sV, 2);
  const double Y2 = Y - (nV - 1) * sV - cV;
  walk.corner(Xr, Y2, 2.5);
  const double Yb = ahead ? Y2 : Y2 - B;
  const double Xb = Xr - Xs;
  walk.side(nH, Xb, Yb, -sH, 0, 3);
  walk.corner(Xb - (nH - 1) * sH - cH, Yb, 3.5);
  return walk.copies;
}

[[nodiscard]] AIErr placeCopy(AIArtHandle copy, const FrameCopy& c, const AIRealPoint& centre) {
  if (!c.inTwoSteps || c.turn == 0) return transformCopy(copy, {.tx = c.dx, .ty = c.dy, .rot1 = c.turn}, centre);
  // The first quarter turn leaves the copy in place, so the second still turns about the same
  // centre before the offset applies.
  if (AIErr err = transformCopy(copy, {.rot1 = c.turn / 2}, centre)) return err;
  return transformCopy(copy, {.tx = c.dx, .ty = c.dy, .rot1 = c.turn / 2}, centre);
}

[[nodiscard]] AIErr frameOf(AIArtHandle piece, AIArtHandle into, const FramePGParams& p) {
  // Strokes are left out of the bounds, so line weight changes neither the spacing nor the centre
  // of turning.
  AIRealRect b{};
  if (AIErr err = sAIArt->GetArtTransformBounds(piece, nullptr, kNoStrokeBounds, &b)) return err;
  const AIRealPoint centre = {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
  const int16_t order = p.paintOrder == 0 ? kPlaceInsideOnTop : kPlaceInsideOnBottom;
  const std::vector<FrameCopy> copies = frameCopies(p, b.right - b.left, b.top - b.bottom);
  // Offsets past the largest real make nothing (FiniteExtents.h).
  for (const FrameCopy& c : copies)
    if (AIErr err = checkFinite({c.dx, c.dy})) return err;
  for (const FrameCopy& c : copies) {
    AIArtHandle copy = nullptr;
    if (AIErr err = sAIArt->DuplicateArt(piece, order, into, &copy)) return err;
    if (AIErr err = placeCopy(copy, c, centre)) return err;
  }
  return kNoErr;
}

}  // namespace

std::vector<FrameCopy> frameCopies(const FramePGParams& p, double w, double h) {
  return p.roundStyle == kFrameCounterclockwise ? counterclockwise(p, w, h) : clockwise(p, w, h);
}

AIErr generateFrame(const GeneratorArt& art, const void* record) {
  const auto& p = *static_cast<const FramePGParams*>(record);
  // Two sides of each kind and the four corners.
  const double copies = 2.0 * (std::max(p.hrzCopy, 0) + std::max(p.vrtCopy, 0)) + 4;
  // The corners are counted even when they are switched off, so this is an upper limit: 12 and 8
  // give 44. It is checked before any piece is duplicated.
  if (AIErr err = checkChainWorkBound(copies, art.copy)) return err;
  return forEachInChain(art.copy, [&](AIArtHandle piece) { return frameOf(piece, art.workGroup, p); });
}
