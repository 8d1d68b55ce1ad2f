/*
 * Routes host messages and direct calls for one Cutout object to the shared live object code;
 * notify messages are answered with kNoErr and change nothing.
 */
#include "CutoutPGHandlers.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr goNotify_Cut(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Cut(AIPluginGroupMessage* message) { return updateCutout(message->art); }

AIErr updateCutout(ArtObject* object) { return updateLiveObject(*liveEffectOf(kPGCutout), object); }

AIErr setCutoutObjectData(ArtObject* object, CutoutPGParams* scratch) {
  return setLiveObjectData(*liveEffectOf(kPGCutout), object, scratch);
}
