// The host's plug-in group messages for Galaxy live objects, and the
// regeneration and parameter storage of one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "GalaxyPGParams.h"

[[nodiscard]] AIErr goNotify_Gal(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
[[nodiscard]] AIErr goUpdate_Gal(AIPluginGroupMessage* message);

[[nodiscard]] AIErr updateGalaxy(ArtObject* object);
// Stores the working record's values in the object, through scratch, with the
// seed its rule gives.
[[nodiscard]] AIErr setGalaxyObjectData(ArtObject* object, GalaxyPGParams* scratch);
