// The Warp tool's mouse handling: a drag from mouse-down to mouse-up.
#pragma once
#include "AITool.h"

[[nodiscard]] AIErr warpTool_mDown(AIToolMessage* message);
[[nodiscard]] AIErr warpTool_mDrag(AIToolMessage* message);
[[nodiscard]] AIErr warpTool_mUp(AIToolMessage* message);
// Frees what a drag holds, also one that no mouse-up ended.
void warpTool_end();
