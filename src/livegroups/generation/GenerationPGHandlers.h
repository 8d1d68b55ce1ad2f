// The host's plug-in group messages for Generation live objects.
#pragma once
#include "AIPluginGroup.h"

AIErr goNotify_Gen(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Gen(AIPluginGroupMessage* message);
