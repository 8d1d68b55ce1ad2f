// The host's text prompt: a modal window with a title, a message, a labelled
// field holding initial text and OK and Cancel. The stand-in host plays the
// user: the text entered comes from its script, and every prompt is recorded.
#pragma once
#include <cstddef>

#include "AITypes.h"

#define kAITextPromptSuite "AI Text Prompt Suite"

struct AITextPromptSuite {
  // The field takes at most maxCharacters characters. The UTF-8 text entered
  // goes into text (capacity bytes, terminator included), cut at a character
  // boundary when it does not fit. kCanceledErr when the user cancels.
  AIErr (*PromptForText)(const char* title, const char* message, const char* label, const char* initial,
                         int32_t maxCharacters, char* text, size_t capacity) KX_NODISCARD;
};
