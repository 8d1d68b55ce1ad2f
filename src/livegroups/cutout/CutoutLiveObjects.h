// Turning the selection into Cutout objects and back, and storing the working
// record in the selected ones.
#pragma once
#include "AIErrors.h"

// Wraps every eligible selected object in a new Cutout object.
[[nodiscard]] AIErr applyCutout();
// flag 1 expands the selected Cutout objects, anything else releases them.
[[nodiscard]] AIErr releaseCutout(int flag);
// Stores the working record in every selected Cutout object.
[[nodiscard]] AIErr liveUpdateCutout();
