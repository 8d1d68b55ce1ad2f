// Turning the selection into Border objects and back, and storing the working
// record in the selected ones.
#pragma once
#include "AIErrors.h"

// Wraps every eligible selected object in a new Border object.
[[nodiscard]] AIErr applyBorder();
// flag 1 expands the selected Border objects, anything else releases them.
[[nodiscard]] AIErr releaseBorder(int flag);
// Stores the working record in every selected Border object.
[[nodiscard]] AIErr liveUpdateBorder();
