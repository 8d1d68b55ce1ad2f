/*
 * Forwards the three Shadow calls to the shared live-effect routines, handing each the effect
 * looked up by kPGShadow.
 */
#include "ShadowLiveObjects.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr applyDropShadow() { return applyLiveEffect(*liveEffectOf(kPGShadow)); }
AIErr releaseDropShadow(int flag) { return releaseLiveEffect(*liveEffectOf(kPGShadow), flag); }
AIErr liveUpdateDropShadow() { return liveUpdateLiveEffect(*liveEffectOf(kPGShadow)); }
