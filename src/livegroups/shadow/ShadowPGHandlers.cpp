/*
 * Answers the notify message with success and no work, and passes an update message's object on to
 * the shared live-effect rebuild.
 */
#include "ShadowPGHandlers.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr goNotify_Sha(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Sha(AIPluginGroupMessage* message) { return updateDropShadow(message->art); }

AIErr updateDropShadow(ArtObject* object) { return updateLiveObject(*liveEffectOf(kPGShadow), object); }

AIErr setDropShadowObjectData(ArtObject* object, ShadowPGParams* scratch) {
  return setLiveObjectData(*liveEffectOf(kPGShadow), object, scratch);
}
