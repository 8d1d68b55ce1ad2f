// The build that makes its tool cursors itself, from the plug-in's own images.
#pragma once
#include "AITypes.h"

// Shows the cursor image of that number; 0.
AIErr setCursorFromResources(int cursorID);
