// The Warp tool's mouse handling: a drag from mouse-down to mouse-up.
#pragma once
#include "AITool.h"

AIErr warpTool_mDown(AIToolMessage* message);
AIErr warpTool_mDrag(AIToolMessage* message);
AIErr warpTool_mUp(AIToolMessage* message);
// Frees what a drag holds, also one that no mouse-up ended.
void warpTool_end();
