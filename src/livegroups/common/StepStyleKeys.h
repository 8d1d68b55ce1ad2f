// The step style and count of Border's and Neon's recorded actions: 'stSy'
// holds the style, unnamed and not listed by the host; 'step' the count as
// decimal text for the custom style, otherwise the automatic style's name.
#pragma once
#include <cstdint>

#include "ActionParams.h"

inline constexpr ActionParamKeyID kStepStyleKey = kActionFourCC("stSy");
inline constexpr ActionParamKeyID kStepKey = kActionFourCC("step");

// 0..2 the automatic styles, 3 the custom count.
inline constexpr int32_t kCustomStepStyle = 3;

// autoNames are the names of the automatic styles; a style outside the table
// is recorded as Auto (Mid).
void storeStepKeys(ActionParamWriter& out, int32_t stepStyle, int32_t step, const char* const* autoNames);
// A style that cannot be read stays as it was. The custom style reads the
// leading whole number of 'step' (its read error ends the playback and is
// answered), held to steps; text without one leaves step as it was. The
// automatic styles leave a count of 3.
[[nodiscard]] AIErr readStepKeys(const ActionParamReader& in, IntRange steps, int32_t& stepStyle, int32_t& step);
