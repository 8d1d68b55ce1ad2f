// Web addresses: whether the host can open them, and opening one in the
// person's browser. The stand-in host records what it was asked to open.
#pragma once
#include "AITypes.h"

#define kAIURLSuite "AI URL Suite"

struct AIURLSuite {
  // Whether OpenURL can do anything on this system.
  AIBoolean (*IsURLSupported)();
  // Opens the UTF-8 address; kCantHappenErr when addresses cannot be opened.
  AIErr (*OpenURL)(const char* url) KX_NODISCARD;
};
