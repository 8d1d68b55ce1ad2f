// Preferences: values under a prefix and a key, kept by the host between runs.
#pragma once
#include "AITypes.h"

#define kAIPreferenceSuite "AI Preference Suite"

struct AIPreferenceSuite {
  // The Get calls fail with kFileNotFoundErr when nothing is stored under the
  // key (or something of another type is) and leave *value untouched.
  AIErr (*GetIntegerPreference)(const char* prefix, const char* key, int32_t* value);
  AIErr (*PutIntegerPreference)(const char* prefix, const char* key, int32_t value);
  AIErr (*GetRealPreference)(const char* prefix, const char* key, double* value);
  AIErr (*PutRealPreference)(const char* prefix, const char* key, double value);
  AIErr (*GetPointPreference)(const char* prefix, const char* key, AIPoint* value);
  AIErr (*PutPointPreference)(const char* prefix, const char* key, const AIPoint* value);
};
