// Expanding art into plain art.
#pragma once
#include "AITypes.h"

#define kAIExpandSuite "AI Expand Suite"

enum AIExpandFlag : int32_t {
  kExpandPluginArt = 0x0001,  // plug-in art becomes a group of its result art
  kExpandText = 0x0002,       // a text frame becomes its outlines
  kExpandSymbolInstances = 0x0040,
};

struct AIExpandSuite {
  // Replaces the art, in place, by what the flags ask for; art of another kind
  // stays. Symbol instances stay as well: the stand-in keeps no symbol art to
  // put in their place. steps is how many levels deep to go (at least 1).
  AIErr (*Expand)(AIArtHandle art, int32_t flags, int32_t steps);
};
