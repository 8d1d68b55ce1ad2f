// Turning art into the art effects work from.
#pragma once
#include "AITypes.h"

#define kAIArtConverterSuite "AI Art Converter Suite"

struct AIArtConverterSuite {
  // A text frame, alone or inside groups and compound paths, is replaced in
  // place by a group of outlines: one filled rectangle per visible character,
  // in the frame's style. *art then names the replacement when it was the text
  // frame itself. Anything else stays as it is.
  AIErr (*ConvertToOutlines)(AIArtHandle* art) KX_NODISCARD;
};
