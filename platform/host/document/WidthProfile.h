// A path's stroke width at each anchor (ArtProps::widthProfile), which the
// drawing and the stroke width suite read in place of the style's width.
#pragma once
#include <vector>

#include "AITypes.h"
#include "Document.h"

namespace kxhost::doc {

// One width for every anchor of the path, none negative, all finite; an empty
// list gives the style's width back. Anything else answers the bad-parameter
// error (art that is no path kWrongArtTypeErr) and changes nothing.
[[nodiscard]] AIErr setWidthProfile(Document& doc, ArtId path, std::vector<AIReal> widths);

}  // namespace kxhost::doc
