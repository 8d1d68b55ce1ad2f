/*
 * Builds a border as a stack of restyled copies of the source. generateBorder measures the stroke,
 * settles the copy count and checks the work bound, then has plan turn the record into shifts, a
 * tint and ramp steps. Either outside or inside uses up that plan, advancing its ramp position
 * once per width step, so a plan serves one run only. The copies land in the work group, which an
 * inside border then moves into a clipping group in the result art.
 */
#include "BorderGenerator.h"

#include <algorithm>

#include "AIGroup.h"
#include "livegroups/common/ClippingPaths.h"
#include "BorderPGLimits.h"
#include "BorderPGParams.h"
#include "BorderSteps.h"
#include "BorderStyling.h"
#include "framework/Suites.h"
#include "livegroups/common/ArtMoves.h"
#include "livegroups/common/StrokeBands.h"
#include "livegroups/common/WorkBound.h"

namespace {

// Everything one generation needs, worked out before the first copy.
struct BorderPlan {
  int32_t count = 0;
  bool shifted = false;  // offset
  Vector step;           // the shift of one copy
  Vector full;           // the whole shift
  bool shadowMoves = false;
  Vector shadow;
  // Negative means none, because a shadow level of 0 is itself a tint that setArtStyle applies.
  double tint = -1;  // no tint
  double t = 0;
  double dt = 0;
  double arc = 0;

  double weight() const { return rampWeight(t, arc, 1); }
  // The clamp matters after the last copy of a reversed ramp: with 4 copies t runs 0.75, 0.5,
  // 0.25, 0 and would next be -0.25. It also holds back rounding drift.
  void advance() { t = std::clamp(t + dt, 0.0, 1.0); }
};

// count must be above 0, since the shift and the ramp are both divided by it. An offset of 0.5 on
// a 12 point stroke gives a whole shift of 6 points, and with 3 copies a step of 2.
BorderPlan plan(const BorderPGParams& p, const StrokeMeasure& measure, int32_t count) {
  BorderPlan plan;
  plan.count = count;
  plan.shifted = p.offset != 0;
  if (plan.shifted) {
    plan.full = polar(p.offset * measure.width, p.angle);
    plan.step = {plan.full.x / count, plan.full.y / count};
  }
  plan.shadowMoves = p.shadow_f && p.shadowOffset != 0;
  if (plan.shadowMoves) plan.shadow = polar(p.shadowOffset, p.shadowAngle);
  if (p.shadow_f) plan.tint = p.shadow;
  plan.dt = 1.0 / count;
  // With 4 copies t takes 0, 0.25, 0.5 and 0.75. Reversed it takes the same values backwards, so
  // it starts one step short of 1.
  if (p.brightnessReverse_f) {
    plan.t = 1 - plan.dt;
    plan.dt = -plan.dt;
  }
  plan.arc = p.brightness;
  return plan;
}

[[nodiscard]] AIErr copyOf(AIArtHandle source, AIArtHandle into, int16_t order, AIArtHandle* copy) {
  return sAIArt->DuplicateArt(source, order, into, copy);
}

// From the widest copy at the bottom to the narrowest, each shifted a step
// less, under a copy that keeps the source's own fill.
[[nodiscard]] AIErr outside(const GeneratorArt& art, BorderPlan& p, bool shadow) {
  Vector shift = p.full;
  const Vector awayFromLight = {-p.shadow.x, -p.shadow.y};
  for (int32_t i = 0; i < p.count; ++i, p.advance()) {
    // Never reaches 0, which would take the stroke off: 3 copies get the factors 1, 2/3 and 1/3.
    const double w = 1 - double(i) / p.count;
    const double g = p.weight();
    AIArtHandle tinted = nullptr;
    if (AIErr err = copyOf(art.copy, art.workGroup, kPlaceInsideOnTop, &tinted)) return err;
    if (AIErr err = setArtStyle(tinted, w, g, kBorderFillFromStroke, false, p.tint)) return err;
    if (AIErr err = moveBy(tinted, p.shadowMoves, awayFromLight)) return err;
    if (AIErr err = moveBy(tinted, p.shifted, shift)) return err;
    shift = {shift.x - p.step.x, shift.y - p.step.y};
    if (!shadow) continue;
    AIArtHandle plain = nullptr;
    // Placed after the tinted copy and so above it, leaving the tinted one as the shadow beneath.
    if (AIErr err = copyOf(art.copy, art.workGroup, kPlaceInsideOnTop, &plain)) return err;
    if (AIErr err = setArtStyle(plain, w, g, kBorderFillFromStroke, false, -1)) return err;
    if (AIErr err = moveBy(plain, p.shifted, shift)) return err;
  }
  AIArtHandle fill = nullptr;
  if (AIErr err = copyOf(art.copy, art.workGroup, kPlaceInsideOnTop, &fill)) return err;
  // A width factor of 0 removes the stroke, so the weight passed here has no effect. This copy
  // stays unshifted on top of the stack.
  return setArtStyle(fill, 0, 0, kBorderKeepFill, false, -1);
}

// From the narrowest copy on top to the widest, each shifted a step further;
// only the widest keeps its fill.
[[nodiscard]] AIErr inside(const GeneratorArt& art, BorderPlan& p, bool shadow) {
  Vector shift = p.step;
  for (int32_t i = 0; i < p.count; ++i, p.advance()) {
    // With 3 copies the factors are 1/3, 2/3 and 1, so the last and lowest copy has the source's
    // full stroke width.
    const double w = double(i + 1) / p.count;
    const double g = p.weight();
    const BorderFillMode mode = i == p.count - 1 ? kBorderKeepFill : kBorderNoFill;
    // Each new copy goes to the bottom here, so the plain one has to be made before its shadow to
    // end up above it.
    if (shadow) {
      AIArtHandle plain = nullptr;
      if (AIErr err = copyOf(art.copy, art.workGroup, kPlaceInsideOnBottom, &plain)) return err;
      if (AIErr err = setArtStyle(plain, w, g, mode, false, -1)) return err;
      if (AIErr err = moveBy(plain, p.shifted, shift)) return err;
    }
    AIArtHandle tinted = nullptr;
    if (AIErr err = copyOf(art.copy, art.workGroup, kPlaceInsideOnBottom, &tinted)) return err;
    if (AIErr err = setArtStyle(tinted, w, g, mode, false, p.tint)) return err;
    if (AIErr err = moveBy(tinted, p.shadowMoves, p.shadow)) return err;
    if (AIErr err = moveBy(tinted, p.shifted, shift)) return err;
    shift = {shift.x + p.step.x, shift.y + p.step.y};
  }
  return kNoErr;
}

// The work group goes under clipping copies of the source, in a clipping group.
[[nodiscard]] AIErr clip(const GeneratorArt& art) {
  AIArtHandle group = nullptr;
  if (AIErr err = sAIArt->NewArt(kGroupArt, kPlaceInsideOnTop, art.resultArt, &group)) return err;
  if (AIErr err = constructClippingPaths(group, art.copy)) return err;
  if (AIErr err = sAIArt->ReorderArt(art.workGroup, kPlaceInsideOnBottom, group)) return err;
  return sAIGroup->SetGroupClipped(group, true);
}

}  // namespace

AIErr generateBorder(const GeneratorArt& art, const void* record) {
  const auto& p = *static_cast<const BorderPGParams*>(record);
  StrokeMeasure measure;
  const auto rule = [&p](double width) { return autoStepCount(p.stepStyle, width); };
  if (AIErr err = getStepFromStroke(art.copy, p.autoStrokeStyle_f, rule, measure)) return err;
  const bool custom = p.stepStyle == kBorderStepsCustom;
  const int32_t count = custom ? p.step : measure.step;
  const bool isInside = p.borderStyle != kBorderOutside;
  // The automatic rule gives a stroke of width 0 a fixed count too, 3 for the middle style, so the
  // width test is what stops copies there. A custom count goes ahead at any width.
  if (count > 0 && (custom || measure.width != 0)) {
    // A shadow doubles the copies and the outside border adds its fill copy: 3 steps with a shadow
    // make 3 * 2 + 1 = 7. Computed in double so that a large count cannot overflow.
    const double copies = double(count) * (p.shadow_f ? 2 : 1) + (isInside ? 0 : 1);
    if (AIErr err = checkWorkBound(copies, art.copy)) return err;
    BorderPlan steps = plan(p, measure, count);
    const AIErr err = isInside ? inside(art, steps, p.shadow_f) : outside(art, steps, p.shadow_f);
    if (err) return err;
  }
  // Runs for an inside border even when no copies were made.
  return isInside ? clip(art) : kNoErr;
}
