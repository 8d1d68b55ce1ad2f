// Explosion's generation: the source in place, then copies scattered around a
// centre to its left, each at an even angle with a random deviation, a random
// distance within the spread and a scale that follows the distance, faded
// along an opacity ramp. The object's seed makes the draws, so an object
// regenerates identically.
#pragma once
#include "livegroups/common/LiveEffect.h"

// record is the object's ExplosionPGParams.
[[nodiscard]] AIErr generateExplosion(const GeneratorArt& art, const void* record);
