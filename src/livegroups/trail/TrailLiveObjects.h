// Turning the selection into Trail objects and back, and storing the working
// record in the selected ones.
#pragma once
#include "AIErrors.h"

// Wraps every eligible selected object in a new Trail object; a selection
// holding old text gets none.
AIErr applyTrail();
// flag 1 expands the selected Trail objects, anything else releases them.
AIErr releaseTrail(int flag);
// Stores the working record in every selected Trail object.
AIErr liveUpdateTrail();
