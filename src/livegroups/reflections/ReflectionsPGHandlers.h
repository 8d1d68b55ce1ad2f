// The host's plug-in group messages for Reflections live objects.
#pragma once
#include "AIPluginGroup.h"

AIErr goNotify_Ref(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Ref(AIPluginGroupMessage* message);
