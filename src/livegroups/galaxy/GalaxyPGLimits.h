// The ranges Galaxy's values are held to, in the record's units: by the
// panel's setters, and for every value read from a preset, an object's text
// or a played-back action.
#pragma once
#include <cstdint>

#include "core/Angles.h"
#include "tools/common/ToolRecordLimits.h"

inline constexpr IntRange kGalaxyBranchRange = {1, 4000};
inline constexpr IntRange kGalaxyCopyRange = {1, 1000};
inline constexpr RealRange kGalaxyDeviationAngleRange = {0, 2 * kPi};
inline constexpr RealRange kGalaxyTurnDeviationRange = {0, radiansFromDegrees(4000)};
inline constexpr RealRange kGalaxyTwistRange = {-radiansFromDegrees(4000), radiansFromDegrees(4000)};
inline constexpr RealRange kGalaxyRadiusRange = {-4000, 4000};   // points
inline constexpr RealRange kGalaxyDeviationRange = {0, 4000};    // points
inline constexpr RealRange kGalaxySizeDeviationRange = {0, 10};
inline constexpr RealRange kGalaxyPerspectiveRange = {-40, 40};

// paintOrder: 0 above, any other value below.
inline constexpr int32_t kGalaxyAbove = 0;
