// Custom (spot) colours: named document resources with a process equivalent.
#pragma once
#include <cstddef>

#include "AIColor.h"
#include "AIErrors.h"

#define kAICustomColorSuite "AI Custom Color Suite"

enum AICustomColorKind : int16_t {
  kCustomFourColor = 0,
  kCustomThreeColor = 1,
};

struct AICustomColor {
  int16_t kind;  // AICustomColorKind
  union {
    AIFourColorStyle f;
    AIThreeColorStyle rgb;
  } c;
};

struct AICustomColorSuite {
  // Names are unique: a name in use is refused with kBadParameterErr.
  AIErr (*NewCustomColor)(const AICustomColor* color, const char* name, AICustomColorHandle* handle) KX_NODISCARD;
  AIErr (*DeleteCustomColor)(AICustomColorHandle handle) KX_NODISCARD;
  AIErr (*GetCustomColor)(AICustomColorHandle handle, AICustomColor* color) KX_NODISCARD;
  AIErr (*SetCustomColor)(AICustomColorHandle handle, const AICustomColor* color) KX_NODISCARD;
  AIErr (*GetCustomColorName)(AICustomColorHandle handle, char* name, size_t capacity) KX_NODISCARD;
  AIErr (*CountCustomColors)(int32_t* count) KX_NODISCARD;
  AIErr (*GetNthCustomColor)(int32_t n, AICustomColorHandle* handle) KX_NODISCARD;
  AIErr (*GetCustomColorByName)(const char* name, AICustomColorHandle* handle) KX_NODISCARD;
  // The process equivalent at tint t, t being the strength of the ink (1 the
  // full colour, 0 none): four-colour components become c·t, three-colour
  // components 1 - t·(1 - c). The result is of the colour's own kind.
  AIErr (*ConvertToProcess)(AICustomColorHandle handle, AIReal tint, AIColor* process) KX_NODISCARD;
};
