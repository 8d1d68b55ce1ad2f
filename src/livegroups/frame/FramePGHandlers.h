// The host's plug-in group messages for Frame live objects, and the
// regeneration and parameter storage of one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "FramePGParams.h"

AIErr goNotify_Fra(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Fra(AIPluginGroupMessage* message);

AIErr updateFrame(ArtObject* object);
// Stores the working record's values in the object, through scratch.
AIErr setFrameObjectData(ArtObject* object, FramePGParams* scratch);
