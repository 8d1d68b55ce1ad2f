// Reflections' generation: the source's copy stays on top of the work group
// and its mirror images go below it, across a vertical or horizontal line
// through the mirror point, across both, or repeated radially about it.
#pragma once
#include "livegroups/common/LiveEffect.h"

// record is the object's ReflectionsPGParams.
[[nodiscard]] AIErr generateReflections(const GeneratorArt& art, const void* record);
