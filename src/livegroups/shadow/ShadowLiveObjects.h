// Turning the selection into Shadow objects and back, and storing the working
// record in the selected ones.
#pragma once
#include "AIErrors.h"

// Wraps every eligible selected object in a new Shadow object.
[[nodiscard]] AIErr applyDropShadow();
// flag 1 expands the selected Shadow objects, anything else releases them.
[[nodiscard]] AIErr releaseDropShadow(int flag);
// Stores the working record in every selected Shadow object.
[[nodiscard]] AIErr liveUpdateDropShadow();
