// What Border and Neon share to build their bands of stroke copies: the colour
// ramp, the measure of the source's strokes and the shading of a copy's
// stroke toward its fill.
#pragma once
#include <cstdint>
#include <functional>

#include "AIArt.h"
#include "AIPathStyle.h"

// The weight of the stroke colour (1) against the fill colour (0) at ramp
// position p in 0..1: contrast c scales how far the ramp goes, arc b bends it
// (0 straight, -1 and 1 the two quarter circles). R(0) is 1 for every b and c.
double rampWeight(double p, double arc, double contrast);

// What the source's stroked paths give: the largest count the rule gives for
// their stroke widths and the widest stroke, in points, each found separately.
struct StrokeMeasure {
  int32_t step = 0;
  double width = 0;
};

// An effect's copy count for one stroke width, in points.
using StepCountRule = std::function<int32_t(double width)>;

// Makes the paint of every path of the art usable (with round caps and joins
// when autoStrokeStyle), then takes each stroked path into measure. Groups and
// compound paths are walked, other art adds nothing; a host error ends the walk.
[[nodiscard]] AIErr getStepFromStroke(AIArtHandle art, bool autoStrokeStyle, const StepCountRule& rule, StrokeMeasure& measure);

// Shades the stroke colour toward the fill colour: weight 1 keeps the stroke,
// 0 gives the fill. With tint 0 or more, first the stroke's colour (or the
// fill's, with toFill) is given that ink level: gray and black take it, RGB
// channels its complement. Both colours must be of one kind; spot colours are
// first turned into their process colours, which then stand as both paints.
// Pattern, gradient and no colour stay. A shaded stroke loses its overprint.
[[nodiscard]] AIErr setArtStroke(AIStrokeStyle& stroke, AIFillStyle& fill, double weight, bool toFill, double tint);

// The builds that reset stroke alignment centre the path's stroke; the others
// leave it.
[[nodiscard]] AIErr centreStrokeWhereBuildDoes(AIArtHandle path);
