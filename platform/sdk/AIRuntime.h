/*
 * Tells a plug-in the host application's name and major version.
 */
#pragma once
#include "AITypes.h"

#define kAIRuntimeSuite "AI Runtime Suite"

struct AIRuntimeSuite {
  AIErr (*GetAppMajorVersion)(int32_t* major) KX_NODISCARD;
  AIErr (*GetAppName)(const char** name) KX_NODISCARD;
};
