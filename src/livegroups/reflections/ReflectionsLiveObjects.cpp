/*
 * Runs apply, release and live update through the shared live-effect code with the entry for
 * kPGReflections.
 */
#include "ReflectionsLiveObjects.h"

#include "livegroups/common/LiveEffectObjects.h"

AIErr applyReflections() { return applyLiveEffect(*liveEffectOf(kPGReflections)); }
AIErr releaseReflections(int flag) { return releaseLiveEffect(*liveEffectOf(kPGReflections), flag); }
AIErr liveUpdateReflections() { return liveUpdateLiveEffect(*liveEffectOf(kPGReflections)); }
