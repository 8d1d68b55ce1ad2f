// The ranges the tool controllers' setters hold values to, in the records'
// units; values read from a preset block are held to them too, and a kind,
// style or choice outside its table takes the field's default.
#pragma once
#include <algorithm>
#include <cstdint>

#include "AITypes.h"
#include "core/Angles.h"

struct RealRange {
  double min;
  double max;
};

struct ShortRange {
  int16_t min;
  int16_t max;
};

inline constexpr RealRange kTraceLeaveRange = {1, 4000};    // points
inline constexpr RealRange kTraceStepRange = {1, 4000};     // steps, a whole number
inline constexpr RealRange kBrushRadiusRange = {1, 40000};  // points: Craft, Roughening, Broom
// Radians turned between free trace samples of Craft's and Broom's twirl: a
// degree to a whole turn.
inline constexpr RealRange kTraceLeaveAngleRange = {kPi / 180, 2 * kPi};
// The trace kinds of Warp, Lens, Craft and Broom: 0 free, 1 linear, 2 ease-in,
// 3 ease-out, 4..6 the same with return.
inline constexpr int16_t kTraceKindCount = 7;

// A NaN, which no comparison catches, gives min.
inline void clampToRange(AIReal& value, RealRange range) {
  value = value != value ? static_cast<AIReal>(range.min)
                         : static_cast<AIReal>(std::clamp(double(value), range.min, range.max));
}

inline void clampToRange(AIRealPoint& value, RealRange range) {
  clampToRange(value.h, range);
  clampToRange(value.v, range);
}

inline void clampToRange(int16_t& value, ShortRange range) { value = std::clamp(value, range.min, range.max); }

// A choice outside 0 .. count - 1 takes the fallback.
inline void keepChoice(int16_t& value, int16_t count, int16_t fallback) {
  if (value < 0 || value >= count) value = fallback;
}

struct IntRange {
  int32_t min;
  int32_t max;
};

inline void clampToRange(int32_t& value, IntRange range) { value = std::clamp(value, range.min, range.max); }

inline void keepChoice(int32_t& value, int32_t count, int32_t fallback) {
  if (value < 0 || value >= count) value = fallback;
}
