// The host's plug-in group messages for Frame live objects, and the
// regeneration and parameter storage of one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "FramePGParams.h"

[[nodiscard]] AIErr goNotify_Fra(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
[[nodiscard]] AIErr goUpdate_Fra(AIPluginGroupMessage* message);

[[nodiscard]] AIErr updateFrame(ArtObject* object);
// Stores the working record's values in the object, through scratch.
[[nodiscard]] AIErr setFrameObjectData(ArtObject* object, FramePGParams* scratch);
