// How many copies Border makes and how their colour runs.
#pragma once
#include <cstdint>

#include "AIArt.h"

// What the source's stroked paths give: the largest automatic copy count and
// the widest stroke, in points, each found separately.
struct BorderMeasure {
  int32_t step = 0;
  double width = 0;
};

// The automatic copy count of a stroke width for a step style (0 for the
// custom style and any other), held to what 32 bits hold.
int32_t autoStepCount(int32_t stepStyle, double width);

// Makes the paint of every path of the art usable (with round caps and joins
// when autoStrokeStyle), then takes each stroked path into measure.
AIErr getStepFromStroke(AIArtHandle art, int32_t stepStyle, bool autoStrokeStyle, BorderMeasure& measure);

// The weight of the stroke colour (1) against the fill colour (0) at ramp
// position t, for the arc b: 0 a straight ramp, -1 and 1 the two quarter circles.
double borderColorWeight(double t, double b);
