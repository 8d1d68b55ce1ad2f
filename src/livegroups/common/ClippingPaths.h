// The outline a generated clipping group clips with.
#pragma once
#include "AIArt.h"

// Copies of the source's outline as clipping paths at the bottom of dest,
// without stroke or fill: a path, compound path or old text is copied whole;
// a group becomes one compound path of its paths (the host's compound paths
// hold paths only). Other art adds nothing.
[[nodiscard]] AIErr constructClippingPaths(AIArtHandle dest, AIArtHandle src);
