#include "RoughToolMouse.h"

#include "AIErrors.h"

// The drag changes the selected paths once the Rough tool exists; until then
// it changes nothing.
AIErr roughTool_mDown(AIToolMessage*) { return kNoErr; }
AIErr roughTool_mDrag(AIToolMessage*) { return kNoErr; }
AIErr roughTool_mUp(AIToolMessage*) { return kNoErr; }
