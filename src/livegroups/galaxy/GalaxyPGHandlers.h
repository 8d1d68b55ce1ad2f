// The host's plug-in group messages for Galaxy live objects.
#pragma once
#include "AIPluginGroup.h"

AIErr goNotify_Gal(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Gal(AIPluginGroupMessage* message);
