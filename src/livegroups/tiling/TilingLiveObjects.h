// Turning the selection into Tiling objects and back, and storing the working
// record in the selected ones.
#pragma once
#include "AIErrors.h"

// Wraps every eligible selected object in a new Tiling object.
[[nodiscard]] AIErr applyTile();
// flag 1 expands the selected Tiling objects, anything else releases them.
[[nodiscard]] AIErr releaseTile(int flag);
// Stores the working record in every selected Tiling object.
[[nodiscard]] AIErr liveUpdateTile();
