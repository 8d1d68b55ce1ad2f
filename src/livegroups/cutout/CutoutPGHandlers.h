// The host's plug-in group messages for Cutout live objects.
#pragma once
#include "AIPluginGroup.h"

AIErr goNotify_Cut(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Cut(AIPluginGroupMessage* message);
