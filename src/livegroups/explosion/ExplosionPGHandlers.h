// The host's plug-in group messages for Explosion live objects, and the
// regeneration and parameter storage of one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "ExplosionPGParams.h"

[[nodiscard]] AIErr goNotify_Exp(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
[[nodiscard]] AIErr goUpdate_Exp(AIPluginGroupMessage* message);

[[nodiscard]] AIErr updateExplosion(ArtObject* object);
// Stores the working record's values in the object, through scratch, with the
// seed its rule gives.
[[nodiscard]] AIErr setExplosionObjectData(ArtObject* object, ExplosionPGParams* scratch);
