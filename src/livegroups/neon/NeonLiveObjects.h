// Turning the selection into Neon objects and back, and storing the working
// record in the selected ones.
#pragma once
#include "AIErrors.h"

// Wraps every eligible selected object in a new Neon object.
[[nodiscard]] AIErr applyNeon();
// flag 1 expands the selected Neon objects, anything else releases them.
[[nodiscard]] AIErr releaseNeon(int flag);
// Stores the working record in every selected Neon object.
[[nodiscard]] AIErr liveUpdateNeon();
