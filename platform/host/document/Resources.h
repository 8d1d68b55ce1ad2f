// The document's colour resources: gradients, custom (spot) colours and
// patterns. Resource changes are not part of undo.
#pragma once
#include <string>
#include <vector>

#include "AICustomColor.h"
#include "AIGradient.h"
#include "HandleTable.h"

namespace kxhost::doc {

struct Gradient {
  std::string name;
  int16_t type = kLinearGradient;
  std::vector<AIGradientStop> stops;
};

struct CustomColor {
  std::string name;
  AICustomColor color{};
};

// Patterns are drawn as a hatch of their colour.
struct Pattern {
  std::string name;
  AIColor color{};
};

struct Resources {
  HandleTable<AIGradientHandle, Gradient> gradients;
  HandleTable<AICustomColorHandle, CustomColor> customColors;
  HandleTable<AIPatternHandle, Pattern> patterns;
};

}  // namespace kxhost::doc
