// The trace points of the Warp and Wave tools: where the drag point stood for
// each copy.
#pragma once
#include <cstdint>

#include "TraceBuffer.h"
#include "TraceCopies.h"

// A free trace ends at the last drag step's point (g->currentPoint), when it
// took a sample at all.
[[nodiscard]] AIErr finishFreeTrace(TraceBuffer<AIRealPoint>& trace);

// Entries 0 to n: the drag point moved from the unchanged state (entry 0) to
// the final drag (entry n) by the profile, along v in the vertical variant
// (h stays the final one), along h in the horizontal one.
[[nodiscard]] AIErr interpolateDragPoints(TraceBuffer<AIRealPoint>& trace, int32_t n, TraceProfile profile, bool horizontal);
