// The host's plug-in group messages for Generation live objects, and the
// regeneration and parameter storage of one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "GenerationPGParams.h"

[[nodiscard]] AIErr goNotify_Gen(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
[[nodiscard]] AIErr goUpdate_Gen(AIPluginGroupMessage* message);

[[nodiscard]] AIErr updateGeneration(ArtObject* object);
// Stores the working record's values in the object, through scratch.
[[nodiscard]] AIErr setGenerationObjectData(ArtObject* object, GenerationPGParams* scratch);
