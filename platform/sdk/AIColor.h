// The host's colour record: a kind, then that kind's components as fractions 0..1.
#pragma once
#include "AITypes.h"

enum AIColorTag : int32_t {
  kGrayColor = 0,  // an ink level: 0 white, 1 black
  kFourColor = 1,  // cyan, magenta, yellow, black
  kPattern = 2,
  kCustomColor = 3,  // a spot colour and its tint
  kGradient = 4,
  kThreeColor = 5,  // red, green, blue; 1 is white
  kNoneColor = 6,
};

struct AIGrayColorStyle {
  AIReal gray;
};

struct AIFourColorStyle {
  AIReal cyan;
  AIReal magenta;
  AIReal yellow;
  AIReal black;
};

struct AIThreeColorStyle {
  AIReal red;
  AIReal green;
  AIReal blue;
};

// The components of the kinds that carry numbers; the pattern, gradient and
// custom members come with the suites that paint with them.
union AIColorUnion {
  AIGrayColorStyle g;
  AIFourColorStyle f;
  AIThreeColorStyle rgb;
};

struct AIColor {
  AIColorTag kind;
  AIColorUnion c;
};
