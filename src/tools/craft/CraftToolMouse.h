// The Craft tool's mouse handling: a drag from mouse-down to mouse-up.
#pragma once
#include "AITool.h"

[[nodiscard]] AIErr craftTool_mDown(AIToolMessage* message);
[[nodiscard]] AIErr craftTool_mDrag(AIToolMessage* message);
[[nodiscard]] AIErr craftTool_mUp(AIToolMessage* message);
// Frees what a drag holds, also one that no mouse-up ended.
void craftTool_end();
