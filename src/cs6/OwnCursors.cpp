#include "OwnCursors.h"

#include "AIErrors.h"

// The cursor images come with the build's own resources; until then the cursor
// stays as it is.
AIErr setCursorFromResources(int) { return kNoErr; }
