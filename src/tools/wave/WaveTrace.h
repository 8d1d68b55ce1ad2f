// The Wave tool's one-period trace: copies that move the wave on by a whole
// period in n + 1 steps, replacing the selection.
#pragma once
#include <cstdint>

#include "tools/common/TraceBuffer.h"

// The Wave trace kind that lays one period.
inline constexpr int16_t kWaveOnePeriodTrace = 1;
// The first of the interpolated Wave trace kinds.
inline constexpr int16_t kWaveFirstInterpolatedTrace = 2;

// Entry 0 is g->currentPoint; entries 1 to n + 1 step the varying coordinate
// (h in the vertical variant, v in the horizontal one) by a period / (n + 1),
// a period being the bounds' size over cycle (the spiral: over pi · cycle).
// An entry that reached the limit is first taken a period back: every Wave
// kind repeats with the period, so the copy is the same.
[[nodiscard]] AIErr wavePeriodPoints(TraceBuffer<AIRealPoint>& trace, int32_t n, double cycle, bool spiral, bool horizontal);
