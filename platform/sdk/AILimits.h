/*
 * Host limits are queried through function pointers, with results written through value.
 */
#pragma once
#include "AITypes.h"

#define kAILimitsSuite "AI Limits Suite"

struct AILimitsSuite {
  AIErr (*GetLargestCoordinate)(AIReal* value) KX_NODISCARD;
  AIErr (*GetMaxArtCount)(int32_t* value) KX_NODISCARD;
};
