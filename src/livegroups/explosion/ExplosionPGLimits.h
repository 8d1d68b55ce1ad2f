// The ranges Explosion's values are held to, in the record's units: by the
// panel's setters, and for every value read from a preset, an object's text
// or a played-back action.
#pragma once
#include <cstdint>

#include "core/Angles.h"
#include "tools/common/ToolRecordLimits.h"

inline constexpr IntRange kExplosionCopyRange = {1, 4000};
inline constexpr RealRange kExplosionAngleRange = {0, 2 * kPi};
inline constexpr RealRange kExplosionRadiusRange = {-4000, 4000};  // points
inline constexpr RealRange kExplosionPerspectiveRange = {-40, 40};
inline constexpr RealRange kExplosionOpacityRange = {0, 1};

enum ExplosionStepKind : int32_t { kExplosionDecelerate = 0, kExplosionUniform, kExplosionAccelerate };
inline constexpr int32_t kExplosionStepKindCount = 3;
enum ExplosionTransparency : int32_t { kExplosionInward = 0, kExplosionOutward, kExplosionRandom };
inline constexpr int32_t kExplosionTransparencyCount = 3;
