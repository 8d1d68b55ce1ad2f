/*
 * Passes each Emboss command to the shared live effect code, handing over the effect found under
 * kPGEmboss.
 */
#include "EmbossLiveObjects.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr applyEmboss() { return applyLiveEffect(*liveEffectOf(kPGEmboss)); }
AIErr releaseEmboss(int flag) { return releaseLiveEffect(*liveEffectOf(kPGEmboss), flag); }
AIErr liveUpdateEmboss() { return liveUpdateLiveEffect(*liveEffectOf(kPGEmboss)); }
