// Tool cursors by number.
#pragma once
#include "AITypes.h"

// Shows the cursor of that number: through the host and the plug-in's cursor
// manager, or in the build that makes its own cursors from its images. 0.
[[nodiscard]] AIErr setCursor_qvr(int cursorID);
