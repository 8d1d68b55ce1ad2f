// The Lens driver of kinds 0 to 2 as an area driver, for the drag step, a
// trace copy and the Lens effect.
#pragma once
#include <cstdint>

#include "AIErrors.h"
#include "AITypes.h"
#include "LensDrivers.h"
#include "tools/common/AreaDriverRun.h"

// The driver: distorts paths, the drag step's, a trace copy's or the Lens
// effect's art's, by handing the area driver of these amounts to route (the
// area route over them, tools/common/AreaDriverRun.h), and answers route's
// result.
template <class Route>
[[nodiscard]] AIErr transformPath_LnT(Route&& route, int16_t kind, double fishEyeAmount, double lupeAmount, double twirlAmount,
                        int16_t twirlCycle, AIRealPoint areaSize) {
  LensDistortion_LnT distortion{};
  const bool distorts =
      lensDistortion_LnT(kind, fishEyeAmount, lupeAmount, twirlAmount, twirlCycle, areaSize, &distortion);
  const auto refit = lensRefit_LnT(distortion);
  AreaDriver driver;
  driver.area = lensPieceArea_LnT(areaSize);
  driver.pieces = distorts ? &refit : nullptr;
  return route(static_cast<const AreaDriver&>(driver));
}
