// Stroke alignment and the host's colour picker.
#pragma once
#include "AIColor.h"

#define kAIPaintStyleSuite "AI Paint Style Suite"

enum AIStrokeAlignment : int32_t {
  kStrokeCentered = 0,
  kStrokeInside = 1,
  kStrokeOutside = 2,
};

struct AIPaintStyleSuite {
  AIErr (*GetStrokeAlignment)(AIArtHandle art, int32_t* alignment) KX_NODISCARD;
  AIErr (*SetStrokeAlignment)(AIArtHandle art, int32_t alignment) KX_NODISCARD;
  // Shows the picker on *color; *accepted tells whether the user took a colour,
  // which is then in *color.
  AIErr (*DisplayColorPicker)(AIColor* color, ASBoolean* accepted) KX_NODISCARD;
};
