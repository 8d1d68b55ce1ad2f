#include "LensToolMouse.h"

#include "AIErrors.h"

// The drag changes the selected paths once the Lens tool exists; until then
// it changes nothing.
AIErr lensTool_mDown(AIToolMessage*) { return kNoErr; }
AIErr lensTool_mDrag(AIToolMessage*) { return kNoErr; }
AIErr lensTool_mUp(AIToolMessage*) { return kNoErr; }
