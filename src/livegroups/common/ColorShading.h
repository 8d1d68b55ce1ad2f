// How Shadow, Cutout and Emboss shade a colour: each component is a linear
// rule of itself, held to 0..1. A spot colour is shaded as its process
// colour, which it becomes; pattern, gradient and no colour stay as they are.
#pragma once
#include "AIErrors.h"
#include "AIPathStyle.h"

struct ShadeRule {
  double grayFactor, grayAdd;    // gray ink level
  double cmyFactor;              // cyan, magenta and yellow
  double blackFactor, blackAdd;  // black
  double rgbFactor, rgbAdd;      // each of red, green and blue
};

// Shadow's drop and overlap copies: in ink terms (an RGB channel's ink is 1
// minus the channel) every ink times f, and a added to gray, black and RGB
// when above 0.
ShadeRule shadowShade(double f, double a);
// Cutout's bands: darker by s, gray and black gaining s when above 0.
ShadeRule cutoutShade(double s);
// Emboss's copies: below 0 lighter, above 0 darker; gray gains nothing.
ShadeRule embossShade(double v);

// The host's error of a spot colour's conversion is answered, the colour left.
[[nodiscard]] AIErr shadeColor(AIColor& color, const ShadeRule& rule);
// The same on a fill or stroke, whose overprint goes off (not on an error).
[[nodiscard]] AIErr shadeFill(AIFillStyle& fill, const ShadeRule& rule);
[[nodiscard]] AIErr shadeStroke(AIStrokeStyle& stroke, const ShadeRule& rule);
