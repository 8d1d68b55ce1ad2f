// The Rough tool's mouse handling: a drag from mouse-down to mouse-up.
#pragma once
#include "AITool.h"

[[nodiscard]] AIErr roughTool_mDown(AIToolMessage* message);
[[nodiscard]] AIErr roughTool_mDrag(AIToolMessage* message);
[[nodiscard]] AIErr roughTool_mUp(AIToolMessage* message);
// Frees what a drag holds, also one that no mouse-up ended.
void roughTool_end();
