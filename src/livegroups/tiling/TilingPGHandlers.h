// The host's plug-in group messages for Tiling live objects.
#pragma once
#include "AIPluginGroup.h"

AIErr goNotify_Til(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Til(AIPluginGroupMessage* message);
