// The plug-in's live objects in the document: finding the selected one and
// converting those of the previous generation.
#pragma once
#include "AITypes.h"

// The class of the last selected live object, or null; with convert, objects
// of the previous generation are offered conversion first.
AIPluginGroupHandle getPGEntry(bool convert);

// What convertKALDORIX4to5LiveObject did.
enum LiveObjectConversion : int {
  kNotConverted = 0,
  kConversionDeclined = 1,
  kConverted = 2,
};
// Offers to give a previous-generation object the current class of its effect;
// on kConverted, entry holds that class.
int convertKALDORIX4to5LiveObject(AIArtHandle object, AIPluginGroupHandle* entry);
