// Turning the selection into Explosion objects and back, and storing the
// working record in the selected ones.
#pragma once
#include "AIErrors.h"

// Wraps every eligible selected object in a new Explosion object.
[[nodiscard]] AIErr applyExplosion();
// flag 1 expands the selected Explosion objects, anything else releases them.
[[nodiscard]] AIErr releaseExplosion(int flag);
// Stores the working record in every selected Explosion object.
[[nodiscard]] AIErr liveUpdateExplosion();
