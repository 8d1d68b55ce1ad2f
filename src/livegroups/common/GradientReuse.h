// Generators that recolour gradients reuse an identical gradient already in
// the document rather than adding one on every regeneration.
#pragma once
#include <vector>

#include "AIGradient.h"

// The gradient's stops, in order.
[[nodiscard]] AIErr gradientStops(AIGradientHandle gradient, std::vector<AIGradientStop>& stops);
// A gradient of the document with this type and these stops, or null.
[[nodiscard]] AIErr findGradient(int16_t type, const std::vector<AIGradientStop>& stops, AIGradientHandle& found);
