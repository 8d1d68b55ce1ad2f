// The host's colour arithmetic: spot colours to their process equivalents and
// every colour to RGB for drawing.
#pragma once
#include <optional>

#include "Resources.h"

namespace kxhost::doc {

struct Rgb {
  double red, green, blue;  // 0..1
};

// A spot colour at tint t (the ink's strength): four-colour components c·t,
// three-colour components 1 - t·(1 - c).
AIColor processEquivalent(const AICustomColor& color, double tint);
// Process (naive, without a colour profile): each channel (1 - ink)(1 - black).
Rgb fourColorToRgb(const AIFourColorStyle& c);
// Gray, process, RGB and custom colours; a pattern's own colour; a gradient's
// first stop. Nothing for none, or for a missing resource.
std::optional<Rgb> toRgb(const AIColor& color, const Resources& resources);

}  // namespace kxhost::doc
