// Callers, selectors and notifier types are compared by their text; a missing
// one matches nothing.
#pragma once
#include <cstring>

inline bool sameMessageName(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
