// Galaxy's generation: spiral branches of copies about a centre to the left of
// the source, each moving outward, turning by its twist and shrinking or
// growing from its first copy to its last; every branch but the first varied
// at random, and a random kink between successive copies. The object's seed
// makes the draws, so an object regenerates identically.
#pragma once
#include "livegroups/common/LiveEffect.h"

// record is the object's GalaxyPGParams.
[[nodiscard]] AIErr generateGalaxy(const GeneratorArt& art, const void* record);
