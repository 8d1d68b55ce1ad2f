// Turning the selection into Circle objects and back, and storing the working
// record in the selected ones.
#pragma once
#include "AIErrors.h"

// Wraps every eligible selected object in a new Circle object.
[[nodiscard]] AIErr applyCircle();
// flag 1 expands the selected Circle objects, anything else releases them.
[[nodiscard]] AIErr releaseCircle(int flag);
// Stores the working record in every selected Circle object.
[[nodiscard]] AIErr liveUpdateCircle();
