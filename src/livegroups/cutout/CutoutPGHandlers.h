// The host's plug-in group messages for Cutout live objects, and the
// regeneration and parameter storage of one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "CutoutPGParams.h"

[[nodiscard]] AIErr goNotify_Cut(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
[[nodiscard]] AIErr goUpdate_Cut(AIPluginGroupMessage* message);

[[nodiscard]] AIErr updateCutout(ArtObject* object);
// Stores the working record's values in the object, through scratch.
[[nodiscard]] AIErr setCutoutObjectData(ArtObject* object, CutoutPGParams* scratch);
