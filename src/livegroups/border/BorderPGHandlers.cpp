/*
 * Ties the host's group messages and the per-object operations to Border's effect entry; an update
 * rebuilds the message's art, a notification does nothing.
 */
#include "BorderPGHandlers.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr goNotify_Bor(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Bor(AIPluginGroupMessage* message) { return updateBorder(message->art); }

AIErr updateBorder(ArtObject* object) { return updateLiveObject(*liveEffectOf(kPGBorder), object); }

AIErr setBorderObjectData(ArtObject* object, BorderPGParams* scratch) {
  return setLiveObjectData(*liveEffectOf(kPGBorder), object, scratch);
}
