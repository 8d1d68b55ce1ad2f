// The host's plug-in group messages for Neon live objects.
#pragma once
#include "AIPluginGroup.h"

AIErr goNotify_Neo(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Neo(AIPluginGroupMessage* message);
