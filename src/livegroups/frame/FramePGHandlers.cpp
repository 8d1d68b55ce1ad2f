/*
 * Hands Frame's update message and parameter storage to the shared live-object code with the
 * effect found under kPGFrame; a notification needs no work and succeeds.
 */
#include "FramePGHandlers.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr goNotify_Fra(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Fra(AIPluginGroupMessage* message) { return updateFrame(message->art); }

AIErr updateFrame(ArtObject* object) { return updateLiveObject(*liveEffectOf(kPGFrame), object); }

AIErr setFrameObjectData(ArtObject* object, FramePGParams* scratch) {
  return setLiveObjectData(*liveEffectOf(kPGFrame), object, scratch);
}
