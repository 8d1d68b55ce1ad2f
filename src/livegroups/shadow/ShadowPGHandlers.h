// The host's plug-in group messages for Shadow live objects, and the
// regeneration and parameter storage of one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "ShadowPGParams.h"

AIErr goNotify_Sha(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Sha(AIPluginGroupMessage* message);

AIErr updateDropShadow(ArtObject* object);
// Stores the working record's values in the object, through scratch.
AIErr setDropShadowObjectData(ArtObject* object, ShadowPGParams* scratch);
