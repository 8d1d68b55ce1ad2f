// Gradients: document resources of colour stops along a unit ramp.
#pragma once
#include <cstddef>

#include "AIColor.h"
#include "AIErrors.h"

#define kAIGradientSuite "AI Gradient Suite"

enum AIGradientType : int16_t {
  kLinearGradient = 0,
  kRadialGradient = 1,  // the ramp runs from the centre out
};

struct AIGradientStop {
  AIReal midPoint;   // 0.13 .. 0.87 between this stop and the next
  AIReal rampPoint;  // 0 .. 100 along the ramp
  AIColor color;     // gray, process, three-colour or custom
  AIReal opacity;
};

struct AIGradientSuite {
  // A new linear gradient from white to black, unnamed.
  AIErr (*NewGradient)(AIGradientHandle* gradient) KX_NODISCARD;
  AIErr (*DeleteGradient)(AIGradientHandle gradient) KX_NODISCARD;
  AIErr (*CountGradients)(int32_t* count) KX_NODISCARD;
  AIErr (*GetNthGradient)(int32_t n, AIGradientHandle* gradient) KX_NODISCARD;
  AIErr (*GetGradientName)(AIGradientHandle gradient, char* name, size_t capacity) KX_NODISCARD;
  // A name another gradient has is made unique with " 2", " 3", ... behind it;
  // the empty name stays as it is.
  AIErr (*SetGradientName)(AIGradientHandle gradient, const char* name) KX_NODISCARD;
  AIErr (*GetGradientType)(AIGradientHandle gradient, int16_t* type) KX_NODISCARD;
  AIErr (*SetGradientType)(AIGradientHandle gradient, int16_t type) KX_NODISCARD;
  AIErr (*GetGradientStopCount)(AIGradientHandle gradient, int16_t* count) KX_NODISCARD;
  AIErr (*GetNthGradientStop)(AIGradientHandle gradient, int16_t n, AIGradientStop* stop) KX_NODISCARD;
  AIErr (*SetNthGradientStop)(AIGradientHandle gradient, int16_t n, const AIGradientStop* stop) KX_NODISCARD;
  // Inserts at index n (count: at the end); stops are kept in ramp order.
  AIErr (*InsertGradientStop)(AIGradientHandle gradient, int16_t n, const AIGradientStop* stop) KX_NODISCARD;
  // A gradient keeps at least two stops.
  AIErr (*DeleteGradientStop)(AIGradientHandle gradient, int16_t n) KX_NODISCARD;
  // A name no gradient of the document has: the old name with the first free
  // number from 2 up appended (" 2", " 3", ...); the old name's own number,
  // if it ends in one, is replaced. kOutputTooShortErr when it does not fit.
  AIErr (*NewGradientName)(const char* oldName, char* name, size_t capacity) KX_NODISCARD;
};
