// One copy's values in the placement table of a path.
#pragma once
#include <cstdint>

#include "AITypes.h"

struct SymbolInfo_Mbr {
  int16_t symbolIndex;    // into the instantiated symbols
  AIRealPoint scale;
  AIRealPoint offset;     // points, in the copy's own axes
  AIReal rotate;          // radians, on top of the path's direction and the base angle
  AIRealPoint shear;
  AIRealPoint distort;    // amplitudes of the anchors' random moves
  AIReal fourColor[4];    // changes of cyan, magenta, yellow, black
  AIReal threeColor[3];   // changes of red, green, blue
  AIReal grayColor;
  AIReal strokeWidth;     // of the path at the copy; -1 when not measured
  AIReal tangentAngle;    // direction of the path at the copy, radians
};
