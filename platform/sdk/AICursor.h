// Cursors by number: the host shows the cursor resource of that number from a
// plug-in's cursor resource manager (made through the user suite).
#pragma once
#include "AITypes.h"

#define kAICursorSuite "AI Cursor Suite"

struct AICursorSuite {
  // Fails with kBadParameterErr for a manager that is not live.
  AIErr (*SetCursor)(int32_t cursorID, AIResourceManagerHandle manager) KX_NODISCARD;
};
