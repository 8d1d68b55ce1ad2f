// The Craft driver: a drag step pushes, scales or twirls the parts of a path
// inside the brush (the Craft record's kind, radius and falloff), rebuilt
// into g->segmentBuffer. It takes its own copy of the path's segments
// (changed by the run) and answers the count to write, 0 leaving the path.
#pragma once
#include <cstdint>
#include <span>

#include "AITypes.h"

int32_t transformPath2_CfT(std::span<AIPathSegment> source, bool closed);
