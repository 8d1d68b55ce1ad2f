// SVG path data (M, L, H, V, C, S, Q, T and Z, absolute and relative) read as
// the host's paths: one path per subpath. Coordinates are the document's, in
// points with y up. Elliptical arcs are not read.
#pragma once
#include <string>
#include <vector>

#include "document/ArtNode.h"

namespace kxscript {

// Throws ScriptError, naming the place in the text that cannot be read.
std::vector<kxhost::doc::PathGeometry> parsePathData(const std::string& data);

}  // namespace kxscript
