// Spacing of Tiling, Frame and Generation: relative (a fraction of the
// source's width or height) or absolute (points). Switching the style converts
// the stored spacings through the bounds of the selected objects.
#pragma once
#include <functional>

#include "AIArt.h"
#include "AIErrors.h"
#include "ErrorFunction.h"
#include "tools/common/ToolRecordLimits.h"

// What the conversion answers when the selection gives nothing to measure: an
// empty selection, only groups and plug-in art, or neither width nor height.
constexpr AIErr kNoSpacingBounds = -1;

enum SpacingStyle : int32_t { kSpacingRelative = 0, kSpacingAbsolute = 1 };

// The ranges of one effect's spacings, in the record's units.
struct SpacingRanges {
  RealRange relative;  // fractions
  RealRange absolute;  // points
  RealRange of(int32_t style) const { return style == kSpacingRelative ? relative : absolute; }
};

// The union of the bounds of the selected objects other than groups and
// plug-in art, walked from the list's first entry: the host's plain bounds,
// or its transform bounds with the options. kNoSpacingBounds when the list
// has fewer than two entries or nothing was united.
[[nodiscard]] AIErr getSelectedSpacingBounds(bool plain, int32_t options, AIRealRect* bounds);
// Tiling's: plain bounds.
[[nodiscard]] AIErr getSelectedBounds_Til(AIRealRect* bounds);
// Frame's and Generation's: the geometric bounds, stroke left out.
[[nodiscard]] AIErr getSelectedBounds_Fra(AIRealRect* bounds);
[[nodiscard]] AIErr getSelectedBounds_Gen(AIRealRect* bounds);

// The lengths (h for the first value, v for the second) a spacing converts by,
// taken from the selection.
using SpacingExtents = ErrorFunction<AIErr(AIRealPoint& extents)>;

// The extents of each effect: Tiling's plain width and height; Frame's width
// (counterclockwise) or height (clockwise) for both values; Generation's
// geometric width for both. A side of no length (a line) takes the other
// side's, so only a selection with neither gives zero extents.
[[nodiscard]] AIErr spacingExtents_Til(AIRealPoint& extents);
SpacingExtents spacingExtents_Fra(int32_t roundStyle);
[[nodiscard]] AIErr spacingExtents_Gen(AIRealPoint& extents);

// Converts the two values into the units of style: divided by the extents
// when it is relative, multiplied otherwise, then held to that style's range.
// An error of extents, or a zero extent, leaves the values and is answered
// (kNoSpacingBounds for a zero extent). Runs inside a host context.
[[nodiscard]] AIErr convertMoveValue(short style, AIRealPoint* values, const SpacingExtents& extents, const SpacingRanges& ranges);

// The style switch every spacing controller shares. The same style reports
// no change (changed 0) and does nothing. Otherwise the values are converted;
// on success the style is stored, changed is 1 and store runs with them. A
// conversion that fails is answered and changes nothing (changed 0): the
// record keeps its style and values, which fit each other.
[[nodiscard]] AIErr switchMoveStyle(short style, int32_t& recordStyle, AIRealPoint* values, unsigned char* changed,
                      const SpacingExtents& extents, const SpacingRanges& ranges,
                      const std::function<void(const AIRealPoint& values)>& store);

// Shows why a style switch was refused: a selection with nothing to measure
// in words of its own, a host error from the error table.
void reportSpacingSwitchError(AIErr err);
