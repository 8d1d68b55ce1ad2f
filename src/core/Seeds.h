// Random seeds from the clock.
#pragma once

#include <cstdint>

// Replaces *seed by a clock seed that differs from it.
void newRandSeed_qvr(int* seed);

// The running increment of the tick-count seeds, 0 when the plug-in is loaded.
extern int32_t seedInc;
// A seed from 0 to 2147483647: the clock seed plus the running increment, which
// grows by 10000 host random reals a call, so that calls in the same moment
// differ. The arithmetic wraps in unsigned 32 bits before the mask.
int32_t getRndSeedByTickCount();
