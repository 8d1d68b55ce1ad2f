// The host's plug-in group messages for Border live objects.
#pragma once
#include "AIPluginGroup.h"

AIErr goNotify_Bor(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Bor(AIPluginGroupMessage* message);
