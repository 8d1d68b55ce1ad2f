#include "NeonGenerator.h"

#include <algorithm>

#include "AIBlendStyle.h"
#include "NeonPGLimits.h"
#include "NeonPGParams.h"
#include "NeonSteps.h"
#include "core/ArtChildren.h"
#include "core/PathStyleHelpers.h"
#include "framework/Suites.h"
#include "livegroups/common/ArtMoves.h"
#include "livegroups/common/StrokeBands.h"
#include "livegroups/common/WorkBound.h"

namespace {

constexpr double kNoTint = -1;
constexpr double kNoFade = -1;

[[nodiscard]] AIErr scaleOpacity(AIArtHandle art, double factor) {
  AIReal opacity = 1;
  if (AIErr err = sAIBlendStyle->GetOpacity(art, &opacity)) return err;
  return sAIBlendStyle->SetOpacity(art, AIReal(opacity * factor));
}

// One path of a copy, painted as setArtStyle says.
[[nodiscard]] AIErr styleNeonPath(AIArtHandle art, double widthFactor, double weight, double fade, bool toFill,
                                  double tint) {
  AIPathStyle style{};
  if (AIErr err = GetPathStyle_qvr(art, &style)) return err;
  style.fillPaint = false;
  style.evenodd = false;
  if (widthFactor == 0) {
    style.strokePaint = false;
  } else {
    if (fade >= 0)
      if (AIErr err = scaleOpacity(art, std::clamp(1 - fade, 0.0, 1.0))) return err;
    style.stroke.width = AIReal(style.stroke.width * widthFactor);
    if (tint >= 0 || weight < 1)
      if (AIErr err = setArtStroke(style.stroke, style.fill, weight, toFill, tint)) return err;
  }
  if (AIErr err = sAIPathStyle->SetPathStyle(art, &style)) return err;
  return centreStrokeWhereBuildDoes(art);
}

// A copy's paint: stroke only, the width times widthFactor (0 takes the stroke
// off), the colour shaded toward the fill by weight and, with tint 0 or more,
// first given that ink level (in the fill with toFill); with fade 0 or more
// the opacity times 1 - fade.
[[nodiscard]] AIErr setArtStyle(AIArtHandle art, double widthFactor, double weight, double fade, bool toFill,
                                double tint) {
  weight = std::clamp(weight, 0.0, 1.0);
  return forEachLeafOf(art, [&](AIArtHandle leaf, int16_t type) {
    return type == kPathArt ? styleNeonPath(leaf, widthFactor, weight, fade, toFill, tint) : kNoErr;
  });
}

// Everything one generation needs, worked out before the first copy.
struct NeonPlan {
  int32_t count = 0;  // main steps
  int32_t tracks = 1;
  bool shifted = false;  // offset
  Vector step;           // the shift of one step
  bool shadowMoves = false;
  Vector awayFromLight;
  double tint = kNoTint;
};

NeonPlan plan(const NeonPGParams& p, const StrokeMeasure& measure, int32_t count, int32_t tracks) {
  NeonPlan plan;
  plan.count = count;
  plan.tracks = tracks;
  plan.shifted = p.offset != 0;
  if (plan.shifted) {
    const Vector total = polar(p.offset * measure.width, p.angle);
    plan.step = {total.x / count, total.y / count};
  }
  plan.shadowMoves = p.shadow_f && p.shadowOffset != 0;
  if (plan.shadowMoves) {
    const Vector light = polar(p.shadowOffset, p.shadowAngle);
    plan.awayFromLight = {-light.x, -light.y};
  }
  if (p.shadow_f) plan.tint = p.shadow;
  return plan;
}

[[nodiscard]] AIErr copyOnTop(const GeneratorArt& art, AIArtHandle* copy) {
  return sAIArt->DuplicateArt(art.copy, kPlaceInsideOnTop, art.workGroup, copy);
}

// Every copy the luster and the tube will make.
double copiesMade(const NeonPGParams& p, int32_t count) {
  double copies = double(count) * (p.shadow_f ? 2 : 1);
  if (p.luster_f)
    ignoreError(forEachLusterCopy(count, p.lusterRatio, p.lusterBrightness, p.lusterContrast, [&copies](double, double) {
      ++copies;
      return kNoErr;
    }), DropReason::cannotFail);
  return copies;
}

// Under the tube, from the widest copy to the narrowest, each fainter the
// further out it lies.
[[nodiscard]] AIErr luster(const GeneratorArt& art, const NeonPGParams& p, int32_t count) {
  return forEachLusterCopy(count, p.lusterRatio, p.lusterBrightness, p.lusterContrast,
                           [&](double widthFactor, double level) {
                             AIArtHandle glow = nullptr;
                             if (AIErr err = copyOnTop(art, &glow)) return err;
                             if (AIErr err = setArtStyle(glow, widthFactor, 1, kNoFade, false, kNoTint)) return err;
                             int16_t type = kUnknownArt;
                             if (AIErr err = sAIArt->GetArtType(glow, &type)) return err;
                             if (type != kGroupArt && type != kPathArt && type != kCompoundPathArt) return kNoErr;
                             return scaleOpacity(glow, 1 - std::clamp(level, 0.0, 1.0));
                           });
}

// From the widest copy to the narrowest, each a step further along the
// offset; with the shadow each step's tinted copy lies under its untinted one,
// which lies a step further still.
[[nodiscard]] AIErr tube(const GeneratorArt& art, const NeonPGParams& p, const NeonPlan& plan) {
  Vector shift = plan.step;
  return forEachNeonStep(plan.count, plan.tracks, p.brightness, p.contrast,
                         [&](int32_t i, double widthFactor, double weight) {
                           const bool shifts = plan.shifted && i >= 1;
                           AIArtHandle band = nullptr;
                           if (AIErr err = copyOnTop(art, &band)) return err;
                           if (AIErr err = setArtStyle(band, widthFactor, weight, 0, p.shadowReverse_f, plan.tint))
                             return err;
                           if (AIErr err = moveBy(band, plan.shadowMoves, plan.awayFromLight)) return err;
                           if (AIErr err = moveBy(band, shifts, shift)) return err;
                           if (shifts) shift = {shift.x + plan.step.x, shift.y + plan.step.y};
                           if (!p.shadow_f) return kNoErr;
                           AIArtHandle plain = nullptr;
                           if (AIErr err = copyOnTop(art, &plain)) return err;
                           if (AIErr err = setArtStyle(plain, widthFactor, weight, 0, p.shadowReverse_f, kNoTint))
                             return err;
                           return moveBy(plain, shifts, shift);
                         });
}

}  // namespace

AIErr generateNeon(const GeneratorArt& art, const void* record) {
  const auto& p = *static_cast<const NeonPGParams*>(record);
  // Texts and actions from outside are held to these on reading; a record
  // that somehow was not must still never divide by zero.
  int32_t tracks = p.trackNum;
  clampToRange(tracks, kNeonTrackRange);
  int32_t steps = p.step;
  clampToRange(steps, kNeonStepRange);
  StrokeMeasure measure;
  const auto rule = [&](double width) { return neonStepCount(p.stepStyle, tracks, width); };
  if (AIErr err = getStepFromStroke(art.copy, p.autoStrokeStyle_f, rule, measure)) return err;
  const bool custom = p.stepStyle == kNeonStepsCustom;
  const int32_t count = custom ? (steps - 1) * tracks + 1 : measure.step;
  if (count == 0 || (!custom && measure.width == 0)) return kNoErr;
  if (AIErr err = checkWorkBound(copiesMade(p, count), art.copy)) return err;
  if (p.luster_f)
    if (AIErr err = luster(art, p, count)) return err;
  return tube(art, p, plan(p, measure, count, tracks));
}
