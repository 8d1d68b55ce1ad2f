// Circle's generation: copies of the source laid evenly around a circle (an
// ellipse with a height below or above 100 %) about a datum point of the
// source's bounds, shifted by the offsets.
#pragma once
#include "livegroups/common/LiveEffect.h"

// record is the object's CirclePGParams.
[[nodiscard]] AIErr generateCircle(const GeneratorArt& art, const void* record);
