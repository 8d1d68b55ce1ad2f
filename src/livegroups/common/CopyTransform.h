// The transform the spacing generators give each copy about a centre:
// turned, scaled, turned again, then moved. A group or compound path is
// transformed leaf by leaf, so that it moves as one piece.
#pragma once
#include "AIArt.h"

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
AIErr transformCopy(AIArtHandle art, const CopyTransform& t, const AIRealPoint& centre);
// The same with the running rotation rot1 turned in two steps when it lies
// next to a whole multiple of pi: first 0.1 alone, then the rest with rot1
// less 0.1.
AIErr transformCopyAvoidingMultiplesOfPi(AIArtHandle art, const CopyTransform& t, const AIRealPoint& centre);
