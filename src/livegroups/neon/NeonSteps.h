// How many copies Neon makes and how their width, colour and glow run.
#pragma once
#include <cstdint>

#include "AIErrors.h"
#include "ErrorFunction.h"

// The automatic copy count of a stroke width for a step style and a track
// count (0 for the custom style and any other): thin strokes get a fixed count
// per track, wider ones a count from the width, rounded down to whole tracks.
int32_t neonStepCount(int32_t stepStyle, int32_t tracks, double width);

// The main copies of count steps over tracks runs of the ramp (arc, contrast):
// each(i, widthFactor, weight) for i = 0 .. count - 1, from the widest copy,
// width factor 1, down to 1 / (2 count - 1); the ramp position runs from 0 to 1
// and back once per track. count is at least tracks + 1. The first error ends
// the walk.
[[nodiscard]] AIErr forEachNeonStep(int32_t count, int32_t tracks, double arc, double contrast,
                                    const ErrorFunction<AIErr(int32_t i, double widthFactor, double weight)>& each);

// The luster copies under count main copies: each(widthFactor, level) for every
// copy, from the widest, 1 + 2 ratio less one width step, down to 1 + 2 ratio
// / m; a copy's opacity is scaled by 1 - level. Their levels follow the ramp
// (arc, contrast); at most m - 1 copies, m = max(3, round(2 count ratio)).
[[nodiscard]] AIErr forEachLusterCopy(int32_t count, double ratio, double arc, double contrast,
                                      const ErrorFunction<AIErr(double widthFactor, double level)>& each);
