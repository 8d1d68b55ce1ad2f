#pragma once
#include "AIArt.h"

// Expands the plug-in art, text frames and symbol instances among the group's
// children (one step, the host's result not looked at) and does the same in
// every sub-group. An error of the walk ends it.
[[nodiscard]] AIErr expandObjectInGroup(ArtObject* group);
