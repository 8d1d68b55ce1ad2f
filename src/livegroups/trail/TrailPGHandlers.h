// The host's plug-in group messages for Trail live objects, and the storing
// of the working record in one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "TrailPGParams.h"

[[nodiscard]] AIErr goNotify_Tra(AIPluginGroupMessage* message);
// Rebuilds the object's result art while the object is selected; an object
// not selected keeps its result art.
[[nodiscard]] AIErr goUpdate_Tra(AIPluginGroupMessage* message);
// Stores the working record's values in the object, through scratch.
[[nodiscard]] AIErr setTrailObjectData(ArtObject* object, TrailPGParams* scratch);
