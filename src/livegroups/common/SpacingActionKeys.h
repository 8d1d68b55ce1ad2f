// A spacing in a recorded action: in percent while the style is relative,
// in points otherwise.
#pragma once
#include <limits>

#include "ActionParams.h"
#include "SpacingStyle.h"

// The style key: any number is read, every one but 0 meaning points.
[[nodiscard]] inline AIErr readSpacingStyle(const ActionParamReader& in, ActionParamKeyID key, int32_t& style) {
  constexpr IntRange kAnyCode = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  if (AIErr err = in.integer(key, kAnyCode, style)) return err;
  style = style != kSpacingRelative;
  return kNoErr;
}

inline void storeSpacing(ActionParamWriter& out, ActionParamKeyID key, int32_t style, double value) {
  if (style == kSpacingRelative)
    out.percent(key, value);
  else
    out.distance(key, value);
}

// Held to the style's range.
[[nodiscard]] inline AIErr readSpacing(const ActionParamReader& in, ActionParamKeyID key, int32_t style,
                         const SpacingRanges& ranges, AIReal& field) {
  if (style == kSpacingRelative) return in.percent(key, ranges.relative, field);
  return in.distance(key, ranges.absolute, field);
}
