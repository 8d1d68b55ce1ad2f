/*
 * Converts an effect's two stored spacings when its style is switched. switchMoveStyle calls
 * convertMoveValue, which asks the effect's extents function for two lengths; that function
 * measures the selection through getSelectedSpacingBounds. The values and the style are written
 * only after both conversions have succeeded, and store runs last.
 */
#include "SpacingStyle.h"

#include "AIUser.h"
#include "core/ErrorReport.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PanelRanges.h"
#include "core/SelectedArtList.h"
#include "framework/AppContext.h"

namespace {

constexpr const char* kNothingToMeasure =
    "The spacing style was not changed: the selection has no width or height to convert the spacing by.";

// A side of no length takes the other side's.
AIReal lengthOr(AIReal length, AIReal other) { return length != 0 ? length : other; }

[[nodiscard]] AIErr boundsOf(AIArtHandle art, bool plain, int32_t options, AIRealRect& bounds) {
  if (plain) return sAIArt->GetArtBounds(art, &bounds);
  return sAIArt->GetArtTransformBounds(art, nullptr, options, &bounds);
}

[[nodiscard]] AIErr convertOne(short style, AIReal extent, AIReal& value, RealRange range) {
  if (extent == 0) return kNoSpacingBounds;
  // style is the target, not the current style: with an extent of 200 points, 50 points become
  // 0.25, and 0.25 becomes 50 points. The clamp that follows can change the result, so switching
  // back need not restore the old value.
  const double converted = style == kSpacingRelative ? double(value) / extent : double(value) * extent;
  value = static_cast<AIReal>(clamped(converted, range));
  return kNoErr;
}

}  // namespace

AIErr getSelectedSpacingBounds(bool plain, int32_t options, AIRealRect* bounds) {
  SelectedArtList list;
  if (AIErr err = list.fetch()) return err;
  if (list.count < 2) return kNoSpacingBounds;
  bool found = false;
  for (int32_t k = 0; k < list.count; ++k) {
    int16_t type = kUnknownArt;
    if (AIErr err = sAIArt->GetArtType(list[k], &type)) return err;
    // A group adds nothing by itself; its members count only through their own entries in the
    // list.
    if (type == kGroupArt || type == kPluginArt) continue;
    AIRealRect r{};
    if (AIErr err = boundsOf(list[k], plain, options, r)) return err;
    // The first measured object seeds the union, because the caller's rectangle may hold anything
    // until then.
    if (found) {
      sAIRealMath->AIRealRectUnion(bounds, &r, bounds);
    } else {
      *bounds = r;
      found = true;
    }
  }
  return found ? kNoErr : kNoSpacingBounds;
}

AIErr getSelectedBounds_Til(AIRealRect* bounds) { return getSelectedSpacingBounds(true, 0, bounds); }
AIErr getSelectedBounds_Fra(AIRealRect* bounds) { return getSelectedSpacingBounds(false, kNoStrokeBounds, bounds); }
AIErr getSelectedBounds_Gen(AIRealRect* bounds) { return getSelectedSpacingBounds(false, kNoStrokeBounds, bounds); }

AIErr spacingExtents_Til(AIRealPoint& extents) {
  AIRealRect r{};
  if (AIErr err = getSelectedBounds_Til(&r)) return err;
  const AIReal width = r.right - r.left, height = r.top - r.bottom;
  extents = {lengthOr(width, height), lengthOr(height, width)};
  return kNoErr;
}

SpacingExtents spacingExtents_Fra(int32_t roundStyle) {
  // roundStyle is captured by value, so the returned function stays valid after this call ends.
  return [roundStyle](AIRealPoint& extents) {
    AIRealRect r{};
    if (AIErr err = getSelectedBounds_Fra(&r)) return err;
    const AIReal width = r.right - r.left, height = r.top - r.bottom;
    const AIReal length = roundStyle != 0 ? lengthOr(width, height) : lengthOr(height, width);
    extents = {length, length};
    return AIErr(kNoErr);
  };
}

AIErr spacingExtents_Gen(AIRealPoint& extents) {
  AIRealRect r{};
  if (AIErr err = getSelectedBounds_Gen(&r)) return err;
  const AIReal length = lengthOr(r.right - r.left, r.top - r.bottom);
  extents = {length, length};
  return kNoErr;
}

AIErr convertMoveValue(short style, AIRealPoint* values, const SpacingExtents& extents, const SpacingRanges& ranges) {
  // Has to exist before extents runs, since measuring calls the host, and it lasts until every
  // return below.
  ai::AppContext context(gPlugin ? gPlugin->GetPluginRef() : nullptr);
  AIRealPoint by{};
  if (AIErr err = extents(by)) return err;
  if (by.h == 0 || by.v == 0) return kNoSpacingBounds;
  // The work is done on a copy so that the two values change together or not at all.
  AIRealPoint converted = *values;
  const RealRange range = ranges.of(style);
  if (AIErr err = convertOne(style, by.h, converted.h, range)) return err;
  if (AIErr err = convertOne(style, by.v, converted.v, range)) return err;
  *values = converted;
  return kNoErr;
}

AIErr switchMoveStyle(short style, int32_t& recordStyle, AIRealPoint* values, unsigned char* changed,
                      const SpacingExtents& extents, const SpacingRanges& ranges,
                      const std::function<void(const AIRealPoint& values)>& store) {
  *changed = 0;
  if (style == recordStyle) return kNoErr;
  if (AIErr err = convertMoveValue(style, values, extents, ranges)) return err;
  recordStyle = style;
  *changed = 1;
  // By now values and recordStyle agree, so store can rely on both.
  store(*values);
  return kNoErr;
}

void reportSpacingSwitchError(AIErr err) {
  // kNoSpacingBounds is defined by this code rather than by the host, so it is kept away from the
  // general error report.
  if (err != kNoSpacingBounds) {
    qvr::report_error(err);
    return;
  }
  if (sAIUser) ignoreError(sAIUser->ErrorAlert(kNothingToMeasure), DropReason::alertCannotReport);
}
