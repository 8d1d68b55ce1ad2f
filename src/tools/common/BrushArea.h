// The square that holds a round brush of radius around g->areaCenter: the
// area the Craft and Roughening drivers pre-split their pieces at.
#pragma once
#include "AITypes.h"
#include "core/KALDORIX4Globals.h"

inline AIRealRect brushArea(double radius) {
  const AIRealPoint& c = g->areaCenter;
  return {static_cast<AIReal>(c.h - radius), static_cast<AIReal>(c.v + radius), static_cast<AIReal>(c.h + radius),
          static_cast<AIReal>(c.v - radius)};
}
