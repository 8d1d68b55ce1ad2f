// The host's plug-in group messages, handed to the live effect that owns the
// object's class.
#pragma once
#include "AIPluginGroup.h"

// Sets pgObjectIndex to the class's effect (-1 for none) and calls its notify handler.
[[nodiscard]] AIErr goNotify(AIPluginGroupMessage* message);
// Offers the conversion of a previous-generation object first; a declined
// conversion leaves the object as it is. Then as goNotify, to the update handler.
[[nodiscard]] AIErr goUpdate(AIPluginGroupMessage* message);
// The PGTitleIndex of a current class, -1 for any other (and for null).
int16_t pgTitleIndexOfClass(AIPluginGroupHandle entry);
