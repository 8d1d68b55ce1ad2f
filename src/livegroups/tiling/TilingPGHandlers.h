// The host's plug-in group messages for Tiling live objects, and the
// regeneration and parameter storage of one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "TilingPGParams.h"

[[nodiscard]] AIErr goNotify_Til(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
[[nodiscard]] AIErr goUpdate_Til(AIPluginGroupMessage* message);

[[nodiscard]] AIErr updateTile(ArtObject* object);
// Stores the working record's values in the object, through scratch.
[[nodiscard]] AIErr setTileObjectData(ArtObject* object, TilingPGParams* scratch);
