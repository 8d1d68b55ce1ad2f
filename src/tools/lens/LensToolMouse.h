// The Lens tool's mouse handling: a drag from mouse-down to mouse-up.
#pragma once
#include "AITool.h"

AIErr lensTool_mDown(AIToolMessage* message);
AIErr lensTool_mDrag(AIToolMessage* message);
AIErr lensTool_mUp(AIToolMessage* message);
// Frees what a drag holds, also one that no mouse-up ended.
void lensTool_end();
