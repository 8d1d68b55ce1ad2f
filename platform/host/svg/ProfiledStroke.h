// A stroke whose width varies along its path (a stroke-width profile, see
// AIBeautifulStrokes.h) as the outline a filled shape draws: each side offset
// by half the width from sampled points of the curves, the caps and joins
// straight. An open path gives one closed outline; a closed one two loops
// wound against each other, so that the non-zero rule fills the band between.
#pragma once
#include <string>
#include <vector>

#include "document/ArtNode.h"

namespace kxhost {

// Whether the path's profile gives its stroke's width (one width an anchor).
bool hasStrokeProfile(const doc::ArtNode& path);
// The outline as SVG path data in the writer's flipped coordinates.
std::string profiledStrokeData(const doc::PathGeometry& path, const std::vector<AIReal>& widths);

}  // namespace kxhost
