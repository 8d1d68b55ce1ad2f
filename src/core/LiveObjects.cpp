#include "LiveObjects.h"

// The document's live objects are looked at once the live-object storage
// exists; until then none is found and none converted.
AIPluginGroupHandle getPGEntry(bool) { return nullptr; }
int convertKALDORIX4to5LiveObject(AIArtHandle, AIPluginGroupHandle*) { return kNotConverted; }
