#include "WaveToolMouse.h"

#include "AIErrors.h"

// The drag changes the selected paths once the Wave tool exists; until then
// it changes nothing.
AIErr waveTool_mDown(AIToolMessage*) { return kNoErr; }
AIErr waveTool_mDrag(AIToolMessage*) { return kNoErr; }
AIErr waveTool_mUp(AIToolMessage*) { return kNoErr; }
