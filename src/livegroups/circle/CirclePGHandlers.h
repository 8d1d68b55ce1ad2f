// The host's plug-in group messages for Circle live objects, and the
// regeneration and parameter storage of one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "CirclePGParams.h"

AIErr goNotify_Cir(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Cir(AIPluginGroupMessage* message);

AIErr updateCircle(ArtObject* object);
// Stores the working record's values in the object, through scratch.
AIErr setCircleObjectData(ArtObject* object, CirclePGParams* scratch);
