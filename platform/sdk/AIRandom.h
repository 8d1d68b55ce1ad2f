// The host's random numbers: a deterministic generator of the host's own.
// The same seed gives the same sequence on every build.
#pragma once
#include "AITypes.h"

#define kAIRandomSuite "AI Random Suite"

struct AIRandomSuite {
  // Uniform in [0, 1), in steps of 2^-24 so that every build sees the same values.
  AIReal (*FloatRnd)();
  void (*SetRndSeed)(int32_t seed);
  int32_t (*GetRndSeed)();
};
