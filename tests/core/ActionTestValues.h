// Recorded action values as the tests of the effects' actions build them.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <limits>

#include "ActionValues.h"

inline ActionParamKeyID key(const char (&name)[5]) { return kActionFourCC(name); }

inline const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Every entry but those of the dropped keys.
inline kxhost::ActionParamValue without(const kxhost::ActionParamValue& v,
                                        std::initializer_list<ActionParamKeyID> dropped) {
  kxhost::ActionParamValue out;
  for (const auto& [k, value] : v.entries())
    if (std::find(dropped.begin(), dropped.end(), k) == dropped.end()) out.set(k, value);
  return out;
}
