// The Lens's kinds 0 to 2 as an area driver, for the drag step, a trace copy
// and the Lens effect.
#pragma once
#include <cstdint>

#include "AIErrors.h"
#include "AITypes.h"
#include "LensDrivers.h"
#include "tools/common/AreaDriverRun.h"

// Answers run(driver) with the area driver of these amounts: the drag step's,
// a trace copy's and the Lens effect's.
template <class Run>
[[nodiscard]] AIErr withLensDriver_LnT(int16_t kind, double fishEyeAmount, double lupeAmount, double twirlAmount, int16_t twirlCycle,
                         AIRealPoint areaSize, Run&& run) {
  LensDistortion_LnT distortion{};
  const bool distorts =
      lensDistortion_LnT(kind, fishEyeAmount, lupeAmount, twirlAmount, twirlCycle, areaSize, &distortion);
  const auto refit = lensRefit_LnT(distortion);
  AreaDriver driver;
  driver.area = lensPieceArea_LnT(areaSize);
  driver.pieces = distorts ? &refit : nullptr;
  return run(static_cast<const AreaDriver&>(driver));
}
