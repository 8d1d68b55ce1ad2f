// The host's folder chooser. The stand-in host plays the user: the folder
// chosen comes from its script, and every prompt is recorded.
#pragma once
#include <cstddef>

#include "AITypes.h"

#define kAIFolderDialogSuite "AI Folder Dialog Suite"

struct AIFolderDialogSuite {
  // Asks the user for a folder, showing title and starting at startFolder (a
  // UTF-8 path; empty for the host's choice). The chosen folder's path, without
  // a trailing "/", goes into chosen (capacity bytes, terminator included).
  // kCanceledErr when the user cancels; kOutputTooShortErr when it does not fit.
  AIErr (*ChooseFolder)(const char* title, const char* startFolder, char* chosen, size_t capacity) KX_NODISCARD;
};
