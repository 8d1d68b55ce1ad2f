// Looking into a selected container before it is wrapped in a live object:
// another class's live object anywhere inside refuses the wrap.
#pragma once
#include "AIArt.h"
#include "AIPluginGroup.h"

// What the look through a container's descendants can find besides a host error.
inline constexpr AIErr kOtherLiveObjectInside = -1;
inline constexpr AIErr kOldTextInside = -2;

// kOtherLiveObjectInside for plug-in art of a class other than own anywhere
// inside the container; with findOldText, kOldTextInside for old text met
// before. 0 when neither is found.
[[nodiscard]] AIErr scanDescendants(AIPluginGroupHandle own, bool findOldText, AIArtHandle container);
