// The Lens tool's mouse handling: a drag from mouse-down to mouse-up.
#pragma once
#include "AITool.h"

AIErr lensTool_mDown(AIToolMessage* message);
AIErr lensTool_mDrag(AIToolMessage* message);
AIErr lensTool_mUp(AIToolMessage* message);
