/*
 * Hands Galaxy's update message and parameter storage to the shared live-object code with the
 * effect found under kPGGalaxy; a notification needs no work and succeeds.
 */
#include "GalaxyPGHandlers.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr goNotify_Gal(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Gal(AIPluginGroupMessage* message) { return updateGalaxy(message->art); }

AIErr updateGalaxy(ArtObject* object) { return updateLiveObject(*liveEffectOf(kPGGalaxy), object); }

AIErr setGalaxyObjectData(ArtObject* object, GalaxyPGParams* scratch) {
  return setLiveObjectData(*liveEffectOf(kPGGalaxy), object, scratch);
}
