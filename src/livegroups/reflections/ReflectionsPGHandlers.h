// The host's plug-in group messages for Reflections live objects, and the
// regeneration and parameter storage of one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "ReflectionsPGParams.h"

[[nodiscard]] AIErr goNotify_Ref(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
[[nodiscard]] AIErr goUpdate_Ref(AIPluginGroupMessage* message);

[[nodiscard]] AIErr updateReflections(ArtObject* object);
// Stores the working record's values in the object, through scratch.
[[nodiscard]] AIErr setReflectionsObjectData(ArtObject* object, ReflectionsPGParams* scratch);
