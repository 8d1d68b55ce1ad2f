#pragma once
#include "AITypes.h"

#define kAILimitsSuite "AI Limits Suite"

struct AILimitsSuite {
  AIErr (*GetLargestCoordinate)(AIReal* value);
  AIErr (*GetMaxArtCount)(int32_t* value);
};
