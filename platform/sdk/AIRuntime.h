#pragma once
#include "AITypes.h"

#define kAIRuntimeSuite "AI Runtime Suite"

struct AIRuntimeSuite {
  AIErr (*GetAppMajorVersion)(int32_t* major);
  AIErr (*GetAppName)(const char** name);
};
