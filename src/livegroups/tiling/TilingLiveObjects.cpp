/*
 * Forwards the three Tiling calls to the shared live-effect routines, using the effect under
 * kPGTiling.
 */
#include "TilingLiveObjects.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr applyTile() { return applyLiveEffect(*liveEffectOf(kPGTiling)); }
AIErr releaseTile(int flag) { return releaseLiveEffect(*liveEffectOf(kPGTiling), flag); }
AIErr liveUpdateTile() { return liveUpdateLiveEffect(*liveEffectOf(kPGTiling)); }
