// The Broom tool's mouse handling: a drag from mouse-down to mouse-up.
#pragma once
#include "AITool.h"

[[nodiscard]] AIErr broomTool_mDown(AIToolMessage* message);
[[nodiscard]] AIErr broomTool_mDrag(AIToolMessage* message);
[[nodiscard]] AIErr broomTool_mUp(AIToolMessage* message);
// Frees what a drag holds, also one that no mouse-up ended.
void broomTool_end();
