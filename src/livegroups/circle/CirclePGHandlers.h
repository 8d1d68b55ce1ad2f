// The host's plug-in group messages for Circle live objects.
#pragma once
#include "AIPluginGroup.h"

AIErr goNotify_Cir(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Cir(AIPluginGroupMessage* message);
