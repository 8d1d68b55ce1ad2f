/*
 * Hands Tiling's update messages and parameter storage to the shared live object routines, looking
 * up the kPGTiling effect on each call; notifications are accepted without action.
 */
#include "TilingPGHandlers.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr goNotify_Til(AIPluginGroupMessage*) { return kNoErr; }
AIErr goUpdate_Til(AIPluginGroupMessage* message) { return updateTile(message->art); }

AIErr updateTile(ArtObject* object) { return updateLiveObject(*liveEffectOf(kPGTiling), object); }

AIErr setTileObjectData(ArtObject* object, TilingPGParams* scratch) {
  return setLiveObjectData(*liveEffectOf(kPGTiling), object, scratch);
}
