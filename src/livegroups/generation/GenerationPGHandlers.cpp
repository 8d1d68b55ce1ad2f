/*
 * Routes the host's update message to the shared live-object code with Generation's description,
 * taking the object from the message; notifications are accepted without any work.
 */
#include "GenerationPGHandlers.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr goNotify_Gen(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Gen(AIPluginGroupMessage* message) { return updateGeneration(message->art); }

AIErr updateGeneration(ArtObject* object) { return updateLiveObject(*liveEffectOf(kPGGeneration), object); }

AIErr setGenerationObjectData(ArtObject* object, GenerationPGParams* scratch) {
  return setLiveObjectData(*liveEffectOf(kPGGeneration), object, scratch);
}
