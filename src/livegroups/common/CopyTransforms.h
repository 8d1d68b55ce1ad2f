// The transforms the generators move their copies by, each the product of
// host matrix steps applied one after the other, and handed to every leaf of
// the copy with the copy options (0x40F), so that a group or compound path
// moves as one piece about the same points.
#pragma once
#include "AIArt.h"

// The spacing generators' transform of a copy about a centre: turned, scaled,
// turned again, then moved.
struct CopyTransform {
  double tx = 0;
  double ty = 0;
  double rot1 = 0;  // radians, before the scale
  double sx = 1;
  double sy = 1;
  double rot2 = 0;  // radians, after the scale
};

// The matrix: translate by minus centre, rotate by rot1, scale by (sx, sy),
// rotate by rot2, translate by (tx, ty), translate by centre. A step that is
// the identity (a zero turn, a scale of 1 by 1) is left out.
AIRealMatrix copyTransformMatrix(const CopyTransform& t, const AIRealPoint& centre);
[[nodiscard]] AIErr transformCopy(AIArtHandle art, const CopyTransform& t, const AIRealPoint& centre);
// The same with the running rotation rot1 turned in two steps when it lies
// next to a whole multiple of pi: first 0.1 alone, then the rest with rot1
// less 0.1.
[[nodiscard]] AIErr transformCopyAvoidingMultiplesOfPi(AIArtHandle art, const CopyTransform& t, const AIRealPoint& centre);

// The rotating generators' transforms.

// About p: rotate by a, then scale by (sx, sy).
[[nodiscard]] AIErr turnAbout(AIArtHandle art, AIRealPoint p, double a, double sx, double sy);
// The copy's centre c goes to p + S(1, r)·R(a)·(c - p); the copy keeps its
// orientation and is scaled vertically by r.
[[nodiscard]] AIErr circleKeepingAngle(AIArtHandle art, AIRealPoint p, AIRealPoint c, double a, double r);
// The copy is scaled by (sx, sy) about q, pushed out from p along x by dist
// and turned by a about p: q lands at p + R(a)·(q - p + (dist, 0)). With
// keepAngle the copy is turned back by a about q first, keeping its
// orientation.
[[nodiscard]] AIErr pushOutAndTurn(AIArtHandle art, double dist, double a, double sx, double sy, AIRealPoint p, AIRealPoint q,
                     bool keepAngle);
// pushOutAndTurn without keepAngle, where a lies next to a multiple of pi in
// two steps: the push and the scale with a turn of 0.1 first, the rest of the
// turn about p second. With keepAngle, once.
[[nodiscard]] AIErr pushOutAndTurnAvoidingPi(AIArtHandle art, double dist, double a, double sx, double sy, AIRealPoint p,
                               AIRealPoint q, bool keepAngle);
