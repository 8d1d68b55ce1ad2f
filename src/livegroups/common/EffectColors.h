// The colour arithmetic the live effects share: a spot colour is worked on as
// its process colour.
#pragma once
#include "AIColor.h"

// Turns a custom colour, with its tint, into its process colour through the
// host's custom colour suite; the host's error leaves the colour as it was.
[[nodiscard]] AIErr toProcess(AIColor& color);
