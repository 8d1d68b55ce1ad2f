/*
 * Binds the shared live-effect operations to the Neon effect by looking up its description on each
 * call.
 */
#include "NeonLiveObjects.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr applyNeon() { return applyLiveEffect(*liveEffectOf(kPGNeon)); }
AIErr releaseNeon(int flag) { return releaseLiveEffect(*liveEffectOf(kPGNeon), flag); }
AIErr liveUpdateNeon() { return liveUpdateLiveEffect(*liveEffectOf(kPGNeon)); }
