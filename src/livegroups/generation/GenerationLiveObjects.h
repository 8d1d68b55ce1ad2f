// Turning the selection into Generation objects and back, and storing the working
// record in the selected ones.
#pragma once
#include "AIErrors.h"

// Wraps every eligible selected object in a new Generation object.
[[nodiscard]] AIErr applyGeneration();
// flag 1 expands the selected Generation objects, anything else releases them.
[[nodiscard]] AIErr releaseGeneration(int flag);
// Stores the working record in every selected Generation object.
[[nodiscard]] AIErr liveUpdateGeneration();
