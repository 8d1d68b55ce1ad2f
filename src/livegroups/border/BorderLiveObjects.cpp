/*
 * Passes the selection-wide operations to the shared live-effect code, with Border's entry from
 * liveEffectOf.
 */
#include "BorderLiveObjects.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr applyBorder() { return applyLiveEffect(*liveEffectOf(kPGBorder)); }
AIErr releaseBorder(int flag) { return releaseLiveEffect(*liveEffectOf(kPGBorder), flag); }
AIErr liveUpdateBorder() { return liveUpdateLiveEffect(*liveEffectOf(kPGBorder)); }
