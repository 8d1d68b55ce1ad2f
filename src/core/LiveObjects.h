// The plug-in's live objects in the document: finding the selected one and
// converting those of the previous generation.
#pragma once
#include "AITypes.h"

// The class of the last selected live object in entry, null when none is
// selected (or no document is open); with convert, objects of the previous
// generation are offered conversion first. A look-up that fails is answered,
// never taken for an empty selection.
[[nodiscard]] AIErr getPGEntry(bool convert, AIPluginGroupHandle* entry);

// What convertKALDORIX4to5LiveObject did.
enum LiveObjectConversion : int {
  kNotConverted = 0,
  kConversionDeclined = 1,
  kConverted = 2,
};
// Offers to give a previous-generation object the current class of its effect;
// on kConverted, entry holds that class. A question that cannot be asked or a
// class that cannot be given is answered, the object left as it was.
[[nodiscard]] AIErr convertKALDORIX4to5LiveObject(AIArtHandle object, AIPluginGroupHandle* entry, LiveObjectConversion* outcome);
