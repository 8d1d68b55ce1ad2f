// Turning the selection into Frame objects and back, and storing the working
// record in the selected ones.
#pragma once
#include "AIErrors.h"

// Wraps every eligible selected object in a new Frame object.
[[nodiscard]] AIErr applyFrame();
// flag 1 expands the selected Frame objects, anything else releases them.
[[nodiscard]] AIErr releaseFrame(int flag);
// Stores the working record in every selected Frame object.
[[nodiscard]] AIErr liveUpdateFrame();
