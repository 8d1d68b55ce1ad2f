// Transparency of art.
#pragma once
#include "AITypes.h"

#define kAIBlendStyleSuite "AI Blend Style Suite"

struct AIBlendStyleSuite {
  // The opacity comes back through the pointer, as a fraction; the return value is the error.
  AIErr (*GetOpacity)(AIArtHandle art, AIReal* opacity) KX_NODISCARD;
  // Clamped to 0..1.
  AIErr (*SetOpacity)(AIArtHandle art, AIReal opacity) KX_NODISCARD;
};
