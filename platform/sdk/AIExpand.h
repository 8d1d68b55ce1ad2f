// Expanding art into plain art.
#pragma once
#include "AITypes.h"

#define kAIExpandSuite "AI Expand Suite"

enum AIExpandFlag : int32_t {
  kExpandPluginArt = 0x0001,  // plug-in art becomes a group of its result art
  kExpandText = 0x0002,       // a text frame becomes its outlines
  kExpandSymbolInstances = 0x0040,  // an instance becomes a copy of its symbol's art, transformed
};

struct AIExpandSuite {
  // Replaces the art, in place, by what the flags ask for; art of another kind
  // stays. steps is how many levels deep to go (at least 1): instances inside
  // an expanded symbol's art stay instances.
  AIErr (*Expand)(AIArtHandle art, int32_t flags, int32_t steps) KX_NODISCARD;
};
