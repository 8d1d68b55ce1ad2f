// The host's plug-in group messages for Frame live objects.
#pragma once
#include "AIPluginGroup.h"

AIErr goNotify_Fra(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Fra(AIPluginGroupMessage* message);
