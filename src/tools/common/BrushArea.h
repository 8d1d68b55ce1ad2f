// The square that holds a round brush of radius around its centre: the area
// the Craft and Roughening drivers pre-split their pieces at.
#pragma once
#include "AITypes.h"

inline AIRealRect brushArea(AIRealPoint c, double radius) {
  return {static_cast<AIReal>(c.h - radius), static_cast<AIReal>(c.v + radius), static_cast<AIReal>(c.h + radius),
          static_cast<AIReal>(c.v - radius)};
}
