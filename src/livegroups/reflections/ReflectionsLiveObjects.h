// Turning the selection into Reflections objects and back, and storing the
// working record in the selected ones.
#pragma once
#include "AIErrors.h"

// Wraps every eligible selected object in a new Reflections object.
[[nodiscard]] AIErr applyReflections();
// flag 1 expands the selected Reflections objects, anything else releases them.
[[nodiscard]] AIErr releaseReflections(int flag);
// Stores the working record in every selected Reflections object.
[[nodiscard]] AIErr liveUpdateReflections();
