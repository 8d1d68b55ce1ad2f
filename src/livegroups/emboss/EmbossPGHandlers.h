// The host's plug-in group messages for Emboss live objects, and the
// regeneration and parameter storage of one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "EmbossPGParams.h"

[[nodiscard]] AIErr goNotify_Emb(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
[[nodiscard]] AIErr goUpdate_Emb(AIPluginGroupMessage* message);

[[nodiscard]] AIErr updateEmboss(ArtObject* object);
// Stores the working record's values in the object, through scratch.
[[nodiscard]] AIErr setEmbossObjectData(ArtObject* object, EmbossPGParams* scratch);
