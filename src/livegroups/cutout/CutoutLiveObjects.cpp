/*
 * Passes each Cutout command to the shared live effect code, handing over the effect found under
 * kPGCutout.
 */
#include "CutoutLiveObjects.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr applyCutout() { return applyLiveEffect(*liveEffectOf(kPGCutout)); }
AIErr releaseCutout(int flag) { return releaseLiveEffect(*liveEffectOf(kPGCutout), flag); }
AIErr liveUpdateCutout() { return liveUpdateLiveEffect(*liveEffectOf(kPGCutout)); }
