// Alerts and other user-facing services. The stand-in host records everything
// shown and takes the user's answers from a queue.
#pragma once
#include <cstddef>

#include "AITypes.h"

#define kAIUserSuite "AI User Suite"

constexpr int16_t kAIMaxTextPrecision = 10;

struct AIUserSuite {
  // Texts are UTF-8. The alerts cannot be refused; they return once answered.
  AIErr (*ErrorAlert)(const char* text) KX_NODISCARD;
  AIErr (*MessageAlert)(const char* text) KX_NODISCARD;
  // *yes is set to the user's answer.
  AIErr (*YesNoAlert)(const char* text, ASBoolean* yes) KX_NODISCARD;
  AIErr (*CreateCursorResourceMgr)(SPPluginRef plugin, AIResourceManagerHandle* manager) KX_NODISCARD;
  AIErr (*DisposeCursorResourceMgr)(AIResourceManagerHandle manager) KX_NODISCARD;
  // Numbers and lengths as the person reads and types them. Ruler units: 0
  // points, 1 inches, 2 centimetres, 3 millimetres, 4 picas, 5 pixels. Text
  // shows the number with precision decimals, less trailing zeros and a
  // trailing point; lengths add a space and the unit ("pt", "in", "cm", "mm",
  // "pc", "px"). Precision runs 0..kAIMaxTextPrecision; text is UTF-8 of at
  // most capacity bytes with the terminator (kOutputTooShortErr when it does
  // not fit).
  AIErr (*NumberToText)(double value, int16_t precision, char* text, size_t capacity) KX_NODISCARD;
  AIErr (*LengthToRulerText)(double points, int16_t rulerUnits, int16_t precision, char* text, size_t capacity) KX_NODISCARD;
  // A number with an optional unit of the six; a number alone is in
  // rulerUnits. Text that is no such number gives kNotANumberErr and leaves
  // *points untouched.
  AIErr (*RulerTextToLength)(const char* text, int16_t rulerUnits, double* points) KX_NODISCARD;
  // Lets the host do what it does when idle: plug-in objects marked for an
  // update get their update message now.
  AIErr (*AppIdle)() KX_NODISCARD;
};
