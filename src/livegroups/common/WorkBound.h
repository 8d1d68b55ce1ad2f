// The bound on the work of one regeneration of a live object, shared by every
// generator: copies times the anchors of the source they copy. An update that
// would pass it makes nothing and answers the host's out-of-memory error.
#pragma once
#include <cstdint>

#include "AIArt.h"

inline constexpr double kMaxAnchorsPerRegeneration = 10'000'000;

// Paths count their anchors, groups and compound paths what they hold, any
// other art one.
AIErr countAnchors(AIArtHandle art, int64_t& anchors);
// kOutOfMemoryErr when copies of art holding these anchors would pass the
// bound; a count of 0 or less, or NaN, makes nothing and passes.
AIErr checkWork(double copies, int64_t anchors);
// The same for copies of the source.
AIErr checkWorkBound(double copies, AIArtHandle source);
// The same for copies of every art of the source chain that starts at copy.
AIErr checkChainWorkBound(double copiesPerArt, AIArtHandle copy);
