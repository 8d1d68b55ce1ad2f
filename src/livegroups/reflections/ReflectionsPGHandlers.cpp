/*
 * Passes Reflections' update messages and single-object calls to the shared live-effect code with
 * the entry for kPGReflections; notify messages are accepted and ignored.
 */
#include "ReflectionsPGHandlers.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr goNotify_Ref(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Ref(AIPluginGroupMessage* message) { return updateReflections(message->art); }

AIErr updateReflections(ArtObject* object) { return updateLiveObject(*liveEffectOf(kPGReflections), object); }

AIErr setReflectionsObjectData(ArtObject* object, ReflectionsPGParams* scratch) {
  return setLiveObjectData(*liveEffectOf(kPGReflections), object, scratch);
}
