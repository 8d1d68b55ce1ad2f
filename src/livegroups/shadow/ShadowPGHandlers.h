// The host's plug-in group messages for Shadow live objects.
#pragma once
#include "AIPluginGroup.h"

AIErr goNotify_Sha(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Sha(AIPluginGroupMessage* message);
