// Neon's generation: every stroked path of the source becomes a stack of
// stroke copies narrowing step by step while their colour runs from the stroke
// toward the fill once or more, over wider, fading luster copies; with the
// shadow each step gets a tinted copy, moved away from the light, under an
// untinted one.
#pragma once
#include "livegroups/common/LiveEffect.h"

// record is the object's NeonPGParams.
[[nodiscard]] AIErr generateNeon(const GeneratorArt& art, const void* record);
