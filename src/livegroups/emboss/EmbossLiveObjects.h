// Turning the selection into Emboss objects and back, and storing the working
// record in the selected ones.
#pragma once
#include "AIErrors.h"

// Wraps every eligible selected object in a new Emboss object.
[[nodiscard]] AIErr applyEmboss();
// flag 1 expands the selected Emboss objects, anything else releases them.
[[nodiscard]] AIErr releaseEmboss(int flag);
// Stores the working record in every selected Emboss object.
[[nodiscard]] AIErr liveUpdateEmboss();
