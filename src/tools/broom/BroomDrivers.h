// The Broom driver: a drag step moves a whole path rigidly by the
// displacement its reference point receives from the Craft motions (the Broom
// record's kind, radius and falloff). It changes its own copy of the path's
// segments and answers their count, or 0 when the reference point lies on or
// beyond the brush's rim and the path stays as it was.
#pragma once
#include <cstdint>
#include <span>

#include "AITypes.h"

// The Craft scale and twirl with the Broom record's falloff.
[[nodiscard]] AIErr transRadialProc2_BmT(AIRealPoint* point, double radius, AIRealPoint offset);
[[nodiscard]] AIErr transTwirlProc2_BmT(AIRealPoint* point, double radius, AIRealPoint offset);

int32_t transformPath_BmT(std::span<AIPathSegment> source, AIRealPoint reference);
