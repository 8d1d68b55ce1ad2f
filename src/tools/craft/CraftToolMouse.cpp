#include "CraftToolMouse.h"

#include "AIErrors.h"

// The drag changes the selected paths once the Craft tool exists; until then
// it changes nothing.
AIErr craftTool_mDown(AIToolMessage*) { return kNoErr; }
AIErr craftTool_mDrag(AIToolMessage*) { return kNoErr; }
AIErr craftTool_mUp(AIToolMessage*) { return kNoErr; }
