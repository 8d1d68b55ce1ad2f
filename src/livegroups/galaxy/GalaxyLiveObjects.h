// Turning the selection into Galaxy objects and back, and storing the working
// record in the selected ones.
#pragma once
#include "AIErrors.h"

// Wraps every eligible selected object in a new Galaxy object.
[[nodiscard]] AIErr applyGalaxy();
// flag 1 expands the selected Galaxy objects, anything else releases them.
[[nodiscard]] AIErr releaseGalaxy(int flag);
// Stores the working record in every selected Galaxy object.
[[nodiscard]] AIErr liveUpdateGalaxy();
