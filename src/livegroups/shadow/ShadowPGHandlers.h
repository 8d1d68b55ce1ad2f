// The host's plug-in group messages for Shadow live objects, and the
// regeneration and parameter storage of one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "ShadowPGParams.h"

[[nodiscard]] AIErr goNotify_Sha(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
[[nodiscard]] AIErr goUpdate_Sha(AIPluginGroupMessage* message);

[[nodiscard]] AIErr updateDropShadow(ArtObject* object);
// Stores the working record's values in the object, through scratch.
[[nodiscard]] AIErr setDropShadowObjectData(ArtObject* object, ShadowPGParams* scratch);
