// The 3D rotate tool's mouse handling: rotates the selected live 3D path.
#pragma once
#include "AITool.h"

AIErr _3DPGRotateTool_mDown(AIToolMessage* message);
AIErr _3DPGRotateTool_mDrag(AIToolMessage* message);
AIErr _3DPGRotateTool_mUp(AIToolMessage* message);
