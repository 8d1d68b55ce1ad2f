/*
 * Runs apply, release and update on the selection through the shared code with Galaxy's effect.
 */
#include "GalaxyLiveObjects.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr applyGalaxy() { return applyLiveEffect(*liveEffectOf(kPGGalaxy)); }
AIErr releaseGalaxy(int flag) { return releaseLiveEffect(*liveEffectOf(kPGGalaxy), flag); }
AIErr liveUpdateGalaxy() { return liveUpdateLiveEffect(*liveEffectOf(kPGGalaxy)); }
