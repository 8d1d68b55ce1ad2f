// The Wave tool's mouse handling: a drag from mouse-down to mouse-up.
#pragma once
#include "AITool.h"

[[nodiscard]] AIErr waveTool_mDown(AIToolMessage* message);
[[nodiscard]] AIErr waveTool_mDrag(AIToolMessage* message);
[[nodiscard]] AIErr waveTool_mUp(AIToolMessage* message);
// Frees what a drag holds, also one that no mouse-up ended.
void waveTool_end();
