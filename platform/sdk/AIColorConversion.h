// Colour conversion between colour spaces, one sample at a time.
#pragma once
#include "AITypes.h"

#define kAIColorConversionSuite "AI Color Conversion Suite"

enum AIColorConversionSpace : int32_t {
  kAIGrayColorSpace = 1,  // one component: the ink level, 0 white
  kAIRGBColorSpace = 2,   // red, green, blue
  kAICMYKColorSpace = 4,  // cyan, magenta, yellow, black
};

typedef float AISampleComponent;

struct AIColorConversionSuite {
  // Components are fractions 0..1 (clamped). The stand-in converts into RGB
  // only; another destination, or an unknown space, is kBadParameterErr.
  AIErr (*ConvertSampleColor)(int32_t srcSpace, const AISampleComponent* src, int32_t dstSpace, AISampleComponent* dst) KX_NODISCARD;
};
