// The host's plug-in group messages for Neon live objects, and the
// regeneration and parameter storage of one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "NeonPGParams.h"

AIErr goNotify_Neo(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Neo(AIPluginGroupMessage* message);

AIErr updateNeon(ArtObject* object);
// Stores the working record's values in the object, through scratch.
AIErr setNeonObjectData(ArtObject* object, NeonPGParams* scratch);
