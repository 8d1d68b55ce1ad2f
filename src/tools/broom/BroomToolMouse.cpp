#include "BroomToolMouse.h"

#include "AIErrors.h"

// The drag changes the selected paths once the Broom tool exists; until then
// it changes nothing.
AIErr broomTool_mDown(AIToolMessage*) { return kNoErr; }
AIErr broomTool_mDrag(AIToolMessage*) { return kNoErr; }
AIErr broomTool_mUp(AIToolMessage*) { return kNoErr; }
