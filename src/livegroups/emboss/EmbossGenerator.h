// Emboss's generation: under an unchanged copy of the source, copies shaded
// lighter and moved toward the light (highlights) and darker and moved away
// from it (shadows), each a step further and more strongly shaded.
#pragma once
#include "livegroups/common/LiveEffect.h"

// record is the object's EmbossPGParams. Art other than groups, paths,
// compound paths and old text gets nothing, not even its unchanged copy.
[[nodiscard]] AIErr generateEmboss(const GeneratorArt& art, const void* record);
