/*
 * Answers the host's messages for Trail objects by passing the Trail effect's entry to the shared
 * live-object routines; an update goes on only for selected art, and a notification changes
 * nothing.
 */
#include "TrailPGHandlers.h"

#include "framework/Suites.h"
#include "livegroups/common/LiveEffectObjects.h"

AIErr goNotify_Tra(AIPluginGroupMessage*) { return kNoErr; }

AIErr goUpdate_Tra(AIPluginGroupMessage* message) {
  int32_t selected = 0;
  if (AIErr err = sAIArt->GetArtUserAttr(message->art, kArtSelected, &selected)) return err;
  if (!(selected & kArtSelected)) return kNoErr;
  return updateLiveObject(*liveEffectOf(kPGTrail), message->art);
}

AIErr setTrailObjectData(ArtObject* object, TrailPGParams* scratch) {
  return setLiveObjectData(*liveEffectOf(kPGTrail), object, scratch);
}
