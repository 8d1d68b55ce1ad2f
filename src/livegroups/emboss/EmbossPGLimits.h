// The ranges Emboss's values are held to, in the record's units: by the
// panel's setters, and for every value read from a preset, an object's text or
// a played-back action.
#pragma once
#include "core/Angles.h"
#include "tools/common/ToolRecordLimits.h"

inline constexpr RealRange kEmbossContrastRange = {0, 1};
inline constexpr RealRange kEmbossOffsetRange = {0, 4000};  // points
inline constexpr RealRange kEmbossAngleRange = {-kPi, kPi};
inline constexpr IntRange kEmbossStepRange = {1, 1000};

enum EmbossStyle : int32_t { kEmbossNormal = 0, kEmbossHighlightOnly, kEmbossShadowOnly };
inline constexpr int32_t kEmbossStyleCount = 3;
