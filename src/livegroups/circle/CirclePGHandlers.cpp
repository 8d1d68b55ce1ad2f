/*
 * Forwards Circle's messages to the functions all live effects share, with liveEffectOf(kPGCircle)
 * telling them which effect is meant; a notify is answered with success and nothing else.
 */
#include "CirclePGHandlers.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr goNotify_Cir(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Cir(AIPluginGroupMessage* message) { return updateCircle(message->art); }

AIErr updateCircle(ArtObject* object) { return updateLiveObject(*liveEffectOf(kPGCircle), object); }

AIErr setCircleObjectData(ArtObject* object, CirclePGParams* scratch) {
  return setLiveObjectData(*liveEffectOf(kPGCircle), object, scratch);
}
