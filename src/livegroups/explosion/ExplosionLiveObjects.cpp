/*
 * Looks up Explosion's effect by kPGExplosion and passes it to the live-effect routines shared
 * with other effects.
 */
#include "ExplosionLiveObjects.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr applyExplosion() { return applyLiveEffect(*liveEffectOf(kPGExplosion)); }
AIErr releaseExplosion(int flag) { return releaseLiveEffect(*liveEffectOf(kPGExplosion), flag); }
AIErr liveUpdateExplosion() { return liveUpdateLiveEffect(*liveEffectOf(kPGExplosion)); }
