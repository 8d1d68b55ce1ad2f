// The live object of this plug-in in the selection.
#pragma once
#include "AITypes.h"

// The plug-in group class of the selected live object, or null. With convert,
// a live object of the previous major version is converted first, after the
// user agrees.
AIPluginGroupHandle getPGEntry(bool convert);
