/*
 * Passes Frame's effect, found by kPGFrame, to the shared code that applies, releases or updates
 * live objects.
 */
#include "FrameLiveObjects.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr applyFrame() { return applyLiveEffect(*liveEffectOf(kPGFrame)); }
AIErr releaseFrame(int flag) { return releaseLiveEffect(*liveEffectOf(kPGFrame), flag); }
AIErr liveUpdateFrame() { return liveUpdateLiveEffect(*liveEffectOf(kPGFrame)); }
