// The host's folders, as UTF-8 paths without a trailing "/".
#pragma once
#include <cstddef>
#include "AITypes.h"

#define kAIFoldersSuite "AI Folders Suite"

enum AIFolderType : int32_t {
  kAIApplicationFolderType = 0,
  kAIPluginsFolderType = 1,
  kAIPreferencesFolderType = 2,
  kAIUserSupportFolderType = 16,  // the host's per-user settings folder
};

struct AIFoldersSuite {
  // Writes the folder's path into path (capacity bytes, terminator included),
  // creating the folder first when create is set. Fails with kBadParameterErr
  // for an unknown type or a null buffer, kOutputTooShortErr when it does not fit.
  AIErr (*FindFolder)(int32_t type, ASBoolean create, char* path, size_t capacity) KX_NODISCARD;
};
