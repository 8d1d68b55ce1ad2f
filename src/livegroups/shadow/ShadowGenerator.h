// Shadow's generation: a shaded copy of the source dropped away from the
// light under an unchanged copy and, when the source is given a transparency,
// the part of the shadow under the source drawn over it, clipped to its shape.
#pragma once
#include "livegroups/common/LiveEffect.h"

// record is the object's ShadowPGParams. Art other than groups, paths,
// compound paths and old text gets no shaded copies, only the unchanged one.
[[nodiscard]] AIErr generateShadow(const GeneratorArt& art, const void* record);
