// The recursion of the generators that rebuild a source's groups: each group
// becomes a new group at the bottom of its parent's, each path, compound path
// or old text is handed to the generator, other art adds nothing.
#pragma once

#include "AIArt.h"
#include "ErrorFunction.h"

// leaf(dest, art) makes art's copies inside dest; the first error ends the walk.
[[nodiscard]] AIErr constructNested(AIArtHandle dest, AIArtHandle src,
                                    const ErrorFunction<AIErr(AIArtHandle dest, AIArtHandle art)>& leaf);
