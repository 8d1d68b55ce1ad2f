// The host's plug-in group messages for Emboss live objects.
#pragma once
#include "AIPluginGroup.h"

AIErr goNotify_Emb(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Emb(AIPluginGroupMessage* message);
