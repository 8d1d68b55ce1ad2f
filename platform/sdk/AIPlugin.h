// Facts about a loaded plug-in, asked by its reference.
#pragma once
#include <cstddef>
#include "AITypes.h"

#define kAIPluginSuite "AI Plugin Suite"

struct AIPluginSuite {
  // The plug-in file's full UTF-8 path into path (capacity bytes, terminator
  // included); kOutputTooShortErr when it does not fit.
  AIErr (*GetPluginFileSpecification)(SPPluginRef plugin, char* path, size_t capacity) KX_NODISCARD;
  AIErr (*GetPluginName)(SPPluginRef plugin, const char** name) KX_NODISCARD;
  AIErr (*SetPluginName)(SPPluginRef plugin, const char* name) KX_NODISCARD;
  AIErr (*GetPluginOptions)(SPPluginRef plugin, int32_t* options) KX_NODISCARD;
  AIErr (*SetPluginOptions)(SPPluginRef plugin, int32_t options) KX_NODISCARD;
};
