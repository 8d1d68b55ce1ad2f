// The host's plug-in group messages for Neon live objects, and the
// regeneration and parameter storage of one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "NeonPGParams.h"

[[nodiscard]] AIErr goNotify_Neo(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
[[nodiscard]] AIErr goUpdate_Neo(AIPluginGroupMessage* message);

[[nodiscard]] AIErr updateNeon(ArtObject* object);
// Stores the working record's values in the object, through scratch.
[[nodiscard]] AIErr setNeonObjectData(ArtObject* object, NeonPGParams* scratch);
