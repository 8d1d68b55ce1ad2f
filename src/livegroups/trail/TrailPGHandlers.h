// The host's plug-in group messages for Trail live objects.
#pragma once
#include "AIPluginGroup.h"

AIErr goNotify_Tra(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Tra(AIPluginGroupMessage* message);
