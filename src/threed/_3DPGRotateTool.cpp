#include "_3DPGRotateTool.h"

#include "AIErrors.h"

// The drag rotates the path once the 3D rotate tool exists; until then it
// changes nothing.
AIErr _3DPGRotateTool_mDown(AIToolMessage*) { return kNoErr; }
AIErr _3DPGRotateTool_mDrag(AIToolMessage*) { return kNoErr; }
AIErr _3DPGRotateTool_mUp(AIToolMessage*) { return kNoErr; }
