// The host's plug-in group messages for Border live objects, and the
// regeneration and parameter storage of one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "BorderPGParams.h"

[[nodiscard]] AIErr goNotify_Bor(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
[[nodiscard]] AIErr goUpdate_Bor(AIPluginGroupMessage* message);

[[nodiscard]] AIErr updateBorder(ArtObject* object);
// Stores the working record's values in the object, through scratch.
[[nodiscard]] AIErr setBorderObjectData(ArtObject* object, BorderPGParams* scratch);
