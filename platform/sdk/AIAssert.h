#pragma once
#include "AITypes.h"

#define kAIAssertionSuite "AI Assertion Suite"

struct AIAssertionSuite {
  // Records a failed assertion with the host; never stops the host.
  AIErr (*ReportAssertion)(const char* text, const char* file, int32_t line) KX_NODISCARD;
};
