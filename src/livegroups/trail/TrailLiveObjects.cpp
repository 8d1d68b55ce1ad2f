/*
 * Each function passes the Trail effect's entry, found by kPGTrail, to the shared live-effect
 * routine.
 */
#include "TrailLiveObjects.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr applyTrail() { return applyLiveEffect(*liveEffectOf(kPGTrail)); }
AIErr releaseTrail(int flag) { return releaseLiveEffect(*liveEffectOf(kPGTrail), flag); }
AIErr liveUpdateTrail() { return liveUpdateLiveEffect(*liveEffectOf(kPGTrail)); }
