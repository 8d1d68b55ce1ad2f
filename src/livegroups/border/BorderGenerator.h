// Border's generation: a stack of copies of the source whose strokes narrow
// step by step while their colour runs from the stroke toward the fill, on
// the outside of the shape or clipped to its inside.
#pragma once
#include "livegroups/common/LiveEffect.h"

// record is the object's BorderPGParams.
[[nodiscard]] AIErr generateBorder(const GeneratorArt& art, const void* record);
