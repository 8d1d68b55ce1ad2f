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
  AIErr (*NewGradient)(AIGradientHandle* gradient);
  AIErr (*DeleteGradient)(AIGradientHandle gradient);
  AIErr (*CountGradients)(int32_t* count);
  AIErr (*GetNthGradient)(int32_t n, AIGradientHandle* gradient);
  AIErr (*GetGradientName)(AIGradientHandle gradient, char* name, size_t capacity);
  // A name another gradient has is made unique with " 2", " 3", ... behind it;
  // the empty name stays as it is.
  AIErr (*SetGradientName)(AIGradientHandle gradient, const char* name);
  AIErr (*GetGradientType)(AIGradientHandle gradient, int16_t* type);
  AIErr (*SetGradientType)(AIGradientHandle gradient, int16_t type);
  AIErr (*GetGradientStopCount)(AIGradientHandle gradient, int16_t* count);
  AIErr (*GetNthGradientStop)(AIGradientHandle gradient, int16_t n, AIGradientStop* stop);
  AIErr (*SetNthGradientStop)(AIGradientHandle gradient, int16_t n, const AIGradientStop* stop);
  // Inserts at index n (count: at the end); stops are kept in ramp order.
  AIErr (*InsertGradientStop)(AIGradientHandle gradient, int16_t n, const AIGradientStop* stop);
  // A gradient keeps at least two stops.
  AIErr (*DeleteGradientStop)(AIGradientHandle gradient, int16_t n);
};
