#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Working record of the Lens effect: the Lens tool's kind over a lens placed on
// the art's bounds. Ratios and amounts are fractions (percent / 100), the
// twirl in radians.
struct LensEffectParams {
  PresetRecordHeader header;
  int32_t transform;  // 0 fish-eye, 1 magnifier, 2 twirl, 3 optical (changes nothing)
  AIReal fishEyeAmount;
  AIReal lupeAmount;
  AIReal twirlAmount;
  int32_t twirlCycle;
  AIRealPoint opticalAmount;  // kept and edited; the effect does not use it
  uint8_t group_f;            // kept and edited; the effect does not use it
  int32_t lensStyle;          // 0 the bounds' width and height, 1 both the bounds' diagonal
  AIRealPoint centerRatio;    // of the bounds' width and height, from their centre
  AIRealPoint sizeRatio;      // of the width and height (or of the diagonal)
};
