/*
 * Binds the shared live-effect operations to the Generation effect by looking up its description
 * on each call.
 */
#include "GenerationLiveObjects.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr applyGeneration() { return applyLiveEffect(*liveEffectOf(kPGGeneration)); }
AIErr releaseGeneration(int flag) { return releaseLiveEffect(*liveEffectOf(kPGGeneration), flag); }
AIErr liveUpdateGeneration() { return liveUpdateLiveEffect(*liveEffectOf(kPGGeneration)); }
