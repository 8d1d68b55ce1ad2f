#include "BorderLiveObjects.h"

// The selection is left as it is until the common life cycle of the live
// objects exists.
AIErr applyBorder() { return kNoErr; }
AIErr releaseBorder(int) { return kNoErr; }
AIErr liveUpdateBorder() { return kNoErr; }
