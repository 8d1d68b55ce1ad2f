/*
 * Answers the host's messages for Explosion objects: an update regenerates message->art through
 * the shared live-object code, while a notification needs no work and succeeds.
 */
#include "ExplosionPGHandlers.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr goNotify_Exp(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Exp(AIPluginGroupMessage* message) { return updateExplosion(message->art); }

AIErr updateExplosion(ArtObject* object) { return updateLiveObject(*liveEffectOf(kPGExplosion), object); }

AIErr setExplosionObjectData(ArtObject* object, ExplosionPGParams* scratch) {
  return setLiveObjectData(*liveEffectOf(kPGExplosion), object, scratch);
}
