// Passing over the entries of a selected-art list that lie inside a container.
#pragma once
#include <cstdint>

#include "AIArt.h"

// Moves index (the container's entry) past the entries listed right behind it
// that lie inside the container. The host lists a container's selected
// descendants right behind it, each after the containers around it, so each
// entry is asked for its parent once; one whose parent is neither the container
// nor an entry passed is walked up from there.
[[nodiscard]] AIErr skipListedInside(AIArtHandle container, const AIArtHandle* list, int32_t count, int32_t& index);
