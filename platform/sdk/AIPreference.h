// Preferences: values under a prefix and a key, kept by the host between runs.
#pragma once
#include "AITypes.h"

#define kAIPreferenceSuite "AI Preference Suite"

struct AIPreferenceSuite {
  // The Get calls fail with kFileNotFoundErr when nothing is stored under the
  // key (or something of another type is) and leave *value untouched.
  AIErr (*GetIntegerPreference)(const char* prefix, const char* key, int32_t* value) KX_NODISCARD;
  AIErr (*PutIntegerPreference)(const char* prefix, const char* key, int32_t value) KX_NODISCARD;
  AIErr (*GetRealPreference)(const char* prefix, const char* key, double* value) KX_NODISCARD;
  AIErr (*PutRealPreference)(const char* prefix, const char* key, double value) KX_NODISCARD;
  AIErr (*GetPointPreference)(const char* prefix, const char* key, AIPoint* value) KX_NODISCARD;
  AIErr (*PutPointPreference)(const char* prefix, const char* key, const AIPoint* value) KX_NODISCARD;
};
