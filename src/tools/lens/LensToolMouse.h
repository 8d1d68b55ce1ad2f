// The Lens tool's mouse handling: a drag from mouse-down to mouse-up.
#pragma once
#include "AITool.h"

[[nodiscard]] AIErr lensTool_mDown(AIToolMessage* message);
[[nodiscard]] AIErr lensTool_mDrag(AIToolMessage* message);
[[nodiscard]] AIErr lensTool_mUp(AIToolMessage* message);
// Frees what a drag holds, also one that no mouse-up ended.
void lensTool_end();
