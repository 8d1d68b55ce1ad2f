#include "SpacingStyle.h"

#include "core/KALDORIX4Plugin.h"
#include "core/PanelRanges.h"
#include "core/SelectedArtList.h"
#include "framework/AppContext.h"

namespace {

AIErr boundsOf(AIArtHandle art, bool plain, int32_t options, AIRealRect& bounds) {
  if (plain) return sAIArt->GetArtBounds(art, &bounds);
  return sAIArt->GetArtTransformBounds(art, nullptr, options, &bounds);
}

AIErr convertOne(short style, AIReal extent, AIReal& value, RealRange range) {
  if (extent == 0) return kNoSpacingBounds;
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
    if (type == kGroupArt || type == kPluginArt) continue;
    AIRealRect r{};
    if (AIErr err = boundsOf(list[k], plain, options, r)) return err;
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
  extents = {r.right - r.left, r.top - r.bottom};
  return kNoErr;
}

SpacingExtents spacingExtents_Fra(int32_t roundStyle) {
  return [roundStyle](AIRealPoint& extents) {
    AIRealRect r{};
    if (AIErr err = getSelectedBounds_Fra(&r)) return err;
    const AIReal length = roundStyle != 0 ? r.right - r.left : r.top - r.bottom;
    extents = {length, length};
    return AIErr(kNoErr);
  };
}

AIErr spacingExtents_Gen(AIRealPoint& extents) {
  AIRealRect r{};
  if (AIErr err = getSelectedBounds_Gen(&r)) return err;
  extents = {r.right - r.left, r.right - r.left};
  return kNoErr;
}

AIErr convertMoveValue(short style, AIRealPoint* values, const SpacingExtents& extents, const SpacingRanges& ranges) {
  ai::AppContext context(gPlugin ? gPlugin->GetPluginRef() : nullptr);
  AIRealPoint by{};
  if (AIErr err = extents(by)) return err;
  if (by.h == 0 || by.v == 0) return kNoSpacingBounds;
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
  if (style == recordStyle) {
    *changed = 0;
    return kNoErr;
  }
  recordStyle = style;
  *changed = 1;
  if (AIErr err = convertMoveValue(style, values, extents, ranges)) return err;
  store(*values);
  return kNoErr;
}
