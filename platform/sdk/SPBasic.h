// The basic suite: the one table the host hands to the plug-in in every message,
// through which every other suite is acquired by name and version.
#pragma once
#include "AITypes.h"

struct SPBasicSuite {
  // Fills *suite with the host's table for (name, version). Fails with
  // kSuiteNotFoundErr when the host does not offer that version or refuses it;
  // *suite is then null. A successful acquisition must be released.
  AIErr (*AcquireSuite)(const char* name, int32_t version, const void** suite) KX_NODISCARD;
  // Gives back one acquisition. Releasing what was never acquired fails.
  AIErr (*ReleaseSuite)(const char* name, int32_t version) KX_NODISCARD;
  // True when the two selector or caller strings are equal.
  ASBoolean (*IsEqual)(const char* token1, const char* token2);
};
