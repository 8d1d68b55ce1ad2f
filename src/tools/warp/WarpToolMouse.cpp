#include "WarpToolMouse.h"

#include "AIErrors.h"

// The drag changes the selected paths once the Warp tool exists; until then
// it changes nothing.
AIErr warpTool_mDown(AIToolMessage*) { return kNoErr; }
AIErr warpTool_mDrag(AIToolMessage*) { return kNoErr; }
AIErr warpTool_mUp(AIToolMessage*) { return kNoErr; }
