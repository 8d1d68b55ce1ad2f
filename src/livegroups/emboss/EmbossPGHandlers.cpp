/*
 * Routes host messages and direct calls for one Emboss object to the shared live object code;
 * notify messages are answered with kNoErr and change nothing.
 */
#include "EmbossPGHandlers.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr goNotify_Emb(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Emb(AIPluginGroupMessage* message) { return updateEmboss(message->art); }

AIErr updateEmboss(ArtObject* object) { return updateLiveObject(*liveEffectOf(kPGEmboss), object); }

AIErr setEmbossObjectData(ArtObject* object, EmbossPGParams* scratch) {
  return setLiveObjectData(*liveEffectOf(kPGEmboss), object, scratch);
}
