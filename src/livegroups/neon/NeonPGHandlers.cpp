/*
 * Routes Neon's update messages and single-object calls to the shared live-effect code with the
 * entry for kPGNeon; notify messages are accepted and ignored.
 */
#include "NeonPGHandlers.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr goNotify_Neo(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Neo(AIPluginGroupMessage* message) { return updateNeon(message->art); }

AIErr updateNeon(ArtObject* object) { return updateLiveObject(*liveEffectOf(kPGNeon), object); }

AIErr setNeonObjectData(ArtObject* object, NeonPGParams* scratch) {
  return setLiveObjectData(*liveEffectOf(kPGNeon), object, scratch);
}
