// The host's plug-in group messages for Explosion live objects.
#pragma once
#include "AIPluginGroup.h"

AIErr goNotify_Exp(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Exp(AIPluginGroupMessage* message);
