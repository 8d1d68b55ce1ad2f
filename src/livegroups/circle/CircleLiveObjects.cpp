/*
 * Passes the selection-wide operations to the shared live-effect code, with Circle's entry from
 * liveEffectOf.
 */
#include "CircleLiveObjects.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr applyCircle() { return applyLiveEffect(*liveEffectOf(kPGCircle)); }
AIErr releaseCircle(int flag) { return releaseLiveEffect(*liveEffectOf(kPGCircle), flag); }
AIErr liveUpdateCircle() { return liveUpdateLiveEffect(*liveEffectOf(kPGCircle)); }
