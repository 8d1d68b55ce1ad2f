// Turning the selection into Trail objects and back, and storing the working
// record in the selected ones.
#pragma once
#include "AIErrors.h"

// Wraps every eligible selected object in a new Trail object; a selection
// holding old text gets none.
[[nodiscard]] AIErr applyTrail();
// flag 1 expands the selected Trail objects, anything else releases them.
[[nodiscard]] AIErr releaseTrail(int flag);
// Stores the working record in every selected Trail object.
[[nodiscard]] AIErr liveUpdateTrail();
