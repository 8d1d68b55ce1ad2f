// The host's plug-in group messages for Explosion live objects, and the
// regeneration and parameter storage of one object.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"
#include "ExplosionPGParams.h"

AIErr goNotify_Exp(AIPluginGroupMessage* message);
// Rebuilds the object's result art.
AIErr goUpdate_Exp(AIPluginGroupMessage* message);

AIErr updateExplosion(ArtObject* object);
// Stores the working record's values in the object, through scratch, with the
// seed its rule gives.
AIErr setExplosionObjectData(ArtObject* object, ExplosionPGParams* scratch);
