// The host's colour record: a kind and that kind's components, as fractions
// 0..1. Gradients, custom colours and patterns are document resources that a
// colour refers to by handle.
#pragma once
#include "AITypes.h"

typedef struct _t_AIGradient* AIGradientHandle;
typedef struct _t_AICustomColor* AICustomColorHandle;
typedef struct _t_AIPattern* AIPatternHandle;

enum AIColorTag : int32_t {
  kGrayColor = 0,  // an ink level: 0 white, 1 black
  kFourColor = 1,  // process: cyan, magenta, yellow, black
  kPattern = 2,
  kCustomColor = 3,  // a spot colour at a tint
  kGradient = 4,
  kThreeColor = 5,  // red, green, blue: 1 is full intensity
  kNoneColor = 6,
};

struct AIGrayColorStyle {
  AIReal gray;
};

struct AIFourColorStyle {
  AIReal cyan, magenta, yellow, black;
};

struct AIThreeColorStyle {
  AIReal red, green, blue;
};

struct AICustomColorStyle {
  AICustomColorHandle color;
  AIReal tint;  // the strength of the ink: 1 the full colour, 0 none
};

struct AIPatternStyle {
  AIPatternHandle pattern;
  AIRealMatrix transform;
};

// The gradient's unit ramp runs from (0, 0) to (1, 0) in its own space; the
// matrix places it on the page.
struct AIGradientStyle {
  AIGradientHandle gradient;
  AIRealMatrix matrix;
};

union AIColorUnion {
  AIGrayColorStyle g;
  AIFourColorStyle f;
  AIPatternStyle p;
  AICustomColorStyle c;
  AIGradientStyle b;
  AIThreeColorStyle rgb;
};

// The first four reals of the union line up for gray, process and RGB, so a
// colour can be written and read as a kind and four numbers. The kind is 32-bit;
// features may keep values outside the tags in it (-1 for "no colour stored").
struct AIColor {
  AIColorTag kind;
  AIColorUnion c;
};
