// Random seeds from the clock.
#pragma once

// Replaces *seed by a clock seed that differs from it.
void newRandSeed_qvr(int* seed);
