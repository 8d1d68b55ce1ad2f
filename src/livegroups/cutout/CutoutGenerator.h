// Cutout's generation: inside the source's outline a copy shifted away from
// the light, over bands of darker stroked copies, each band group clipped to
// the path it shades; groups nest as the source's groups do.
#pragma once
#include "livegroups/common/LiveEffect.h"

// record is the object's CutoutPGParams.
[[nodiscard]] AIErr generateCutout(const GeneratorArt& art, const void* record);
