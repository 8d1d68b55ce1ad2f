/*
 * Steps the fill and then the stroke of one path style toward their targets. stepOnePaint picks
 * the colour model from the paint's kind and calls the matching member, which works on a copy of
 * the style through stepFill or stepStroke; the arithmetic for all of them is in stepPaint. A
 * gradient goes through the same members stop by stop, then gets a gradient that is found or made.
 * Modes, targets and tints are read from gTraGpp, which must point at the working record before
 * any stepping starts.
 */
#include "TrailColorSteps.h"

#include <algorithm>
#include <vector>

#include "AIGradient.h"
#include "TrailPGParams.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"
#include "livegroups/common/EffectColors.h"
#include "livegroups/common/GradientReuse.h"

namespace {

enum class Model { gray, three, four };

// Gray is held as an amount of ink, 0 being white, so it moves unchanged into the black channel.
AIColor fourOfGray(AIReal ink) {
  AIColor c{};
  c.kind = kFourColor;
  c.c.f = {0, 0, 0, ink};
  return c;
}

// RGB counts light where gray counts ink, hence the inversion: gray 0.3 becomes 0.7 in all three
// channels.
AIColor threeOfGray(AIReal ink) {
  AIColor c{};
  c.kind = kThreeColor;
  c.c.rgb = {1 - ink, 1 - ink, 1 - ink};
  return c;
}

// The zeroed colour is already white in gray and process, where the components are inks; only RGB
// needs its channels set to 1.
AIColor whiteIn(Model m) {
  AIColor c{};
  if (m == Model::gray) c.kind = kGrayColor;
  if (m == Model::three) {
    c.kind = kThreeColor;
    c.c.rgb = {1, 1, 1};
  }
  if (m == Model::four) c.kind = kFourColor;
  return c;
}

// Colours of other kinds, such as patterns, pass through unchanged.
void lighten(AIColor& color, double k) {
  if (color.kind == kGrayColor) ReductGrayColor_Tra(color, k);
  if (color.kind == kThreeColor) ReductThreeColor_Tra(color, k);
  if (color.kind == kFourColor) ReductFourColor_Tra(color, k);
}

// At c = 0 the value stays and at c = 1 it becomes the target; the clamp keeps the result within
// 0..1 for a ratio or component outside that range.
AIReal blend(AIReal v, AIReal target, double c) { return AIReal(std::clamp(v + c * (target - v), 0.0, 1.0)); }

// The four reals of gray, process and RGB line up in the union.
int componentsOf(AIColorTag kind) { return kind == kGrayColor ? 1 : kind == kThreeColor ? 3 : 4; }
AIReal* componentArray(AIColor& color) { return &color.c.f.cyan; }

// What one member works on: the paint, its target and mode, and the other paint.
struct Paint {
  // painted and color refer into the caller's copy of the style, so changes here reach the real
  // style only if that copy is written back.
  AIBoolean& painted;
  AIColor& color;
  int32_t mode;
  const AIColor& stored;
  int32_t ownMode;
  int32_t otherMode;
  AIBoolean otherPainted;
  // Held by value, so converting or lightening a target taken from it leaves the other paint
  // alone.
  AIColor other;
};

// A custom colour as its process colour, a gray one as process black ink.
[[nodiscard]] AIErr toFour(AIColor& color) {
  // The conversion may give gray, process or RGB, so gray is tested after it. An RGB result stays
  // RGB, and callers must check the kind.
  if (color.kind == kCustomColor)
    if (AIErr err = toProcess(color)) return err;
  if (color.kind == kGrayColor) color = fourOfGray(color.c.g.gray);
  return kNoErr;
}

// Answers the member's verdict: true when the style copy is to be written back.
[[nodiscard]] AIErr stepPaint(Paint p, Model model, bool storedTarget, double c, bool& write) {
  const TrailPGParams& w = *gTraGpp;
  // Most early returns keep this true, so that a conversion or an unpainting done so far is
  // written back; the mismatch exits clear it.
  write = true;
  // Comes before any conversion, so a spot colour in this mode is never converted. The paint is
  // switched off and its colour left white in the member's model.
  if (p.mode == kTrailModeNone) {
    p.color = whiteIn(model);
    p.painted = false;
    return kNoErr;
  }
  AIColor target = p.stored;
  // A gradient's stops are stepped toward the stored target in their own
  // model: a gray one (the delivered white) is taken as that model's gray.
  if (storedTarget && model == Model::three && target.kind == kGrayColor) target = threeOfGray(target.c.g.gray);
  if (model == Model::four && p.painted) {
    if (p.color.kind == kCustomColor) {
      if (AIErr err = toProcess(p.color)) return err;
      // The spot colour turned out to be RGB. It is written back converted but not yet stepped,
      // and stepOnePaint then runs the RGB member on it; blending here as well would step it
      // twice.
      if (p.color.kind == kThreeColor) return kNoErr;
    }
    if (p.color.kind == kGrayColor) p.color = fourOfGray(p.color.c.g.gray);
    if (AIErr err = toFour(target)) return err;
  }
  if (!p.painted) return kNoErr;
  // The paint is its own target, copied before either tint is applied. Gray 0.8 with start tint
  // 0.5 and end tint 1 runs from 0.4 to 0.8, giving 0.6 at c = 0.5.
  if (p.mode == p.ownMode) {
    target = p.color;
  } else if (!storedTarget && p.mode == p.otherMode) {
    // Following a paint that is switched off means being switched off too.
    if (!p.otherPainted) {
      p.painted = false;
      return kNoErr;
    }
    target = p.other;
    if (model == Model::four) {
      if (AIErr err = toFour(target)) return err;
      // The other paint has no process form, for example because it is RGB or a pattern. The paint
      // stays unblended, but its own conversion to process is still written back.
      if (target.kind != kFourColor) return kNoErr;
    }
    if (model == Model::three) {
      if (target.kind == kCustomColor)
        if (AIErr err = toProcess(target)) return err;
      if (target.kind != kThreeColor) {
        write = false;
        return kNoErr;
      }
    }
  }
  lighten(target, w.endTint);
  // Components of different models cannot be blended, so the style is left as it was. The check
  // stands before the paint is lightened.
  if (p.color.kind != target.kind) {
    write = false;
    return kNoErr;
  }
  // Both ends are lightened before the blend. Gray 0.8 with start tint 1, toward a stored 0.4 with
  // end tint 0.5, goes from 0.8 to 0.2 and is 0.65 at c = 0.25.
  lighten(p.color, w.startTint);
  AIReal* v = componentArray(p.color);
  const AIReal* t = componentArray(target);
  for (int k = 0; k < componentsOf(p.color.kind); ++k) v[k] = blend(v[k], t[k], c);
  return kNoErr;
}

[[nodiscard]] AIErr stepFill(AIPathStyle& style, Model model, bool storedTarget, double c) {
  const TrailPGParams& w = *gTraGpp;
  AIPathStyle copy = style;
  bool write = false;
  // The stroke can be read from the style itself, because stepPathColors steps the fill first and
  // the stroke is still in its first state.
  Paint paint{copy.fillPaint,   copy.fill.color,  w.color1Mode,        w.color1,
              kTrailModeFill,   kTrailModeStroke, copy.strokePaint,    copy.stroke.color};
  if (AIErr err = stepPaint(paint, model, storedTarget, c, write)) return err;
  if (write) style = copy;
  return kNoErr;
}

[[nodiscard]] AIErr stepStroke(AIPathStyle& style, const AIPathStyle& unstepped, Model model, bool storedTarget, double c) {
  const TrailPGParams& w = *gTraGpp;
  AIPathStyle copy = style;
  bool write = false;
  // The fill comes from unstepped: the one in style has already been stepped, and a stroke
  // following it would take on the fill's tint and blend as well.
  Paint paint{copy.strokePaint, copy.stroke.color, w.color2Mode,        w.color2,
              kTrailModeStroke, kTrailModeFill,    unstepped.fillPaint, unstepped.fill.color};
  if (AIErr err = stepPaint(paint, model, storedTarget, c, write)) return err;
  if (write) style = copy;
  return kNoErr;
}

Model modelOfStop(AIColorTag kind) {
  return kind == kThreeColor ? Model::three : kind == kGrayColor ? Model::gray : Model::four;
}

// The new gradient takes over the old one's name, while type and stops come from the caller.
[[nodiscard]] AIErr makeGradient(AIGradientHandle old, int16_t type, const std::vector<AIGradientStop>& stops,
                   AIGradientHandle& made) {
  char name[256] = {};
  if (AIErr err = sAIGradient->GetGradientName(old, name, sizeof name)) return err;
  if (AIErr err = sAIGradient->NewGradient(&made)) return err;
  if (AIErr err = sAIGradient->SetGradientName(made, name)) return err;
  if (AIErr err = sAIGradient->SetGradientType(made, type)) return err;
  int16_t present = 0;
  if (AIErr err = sAIGradient->GetGradientStopCount(made, &present)) return err;
  for (size_t k = 0; k < stops.size(); ++k) {
    const auto n = static_cast<int16_t>(k);
    // Stops the new gradient already has are overwritten and the rest inserted. If it starts with
    // two and three are given, stops 0 and 1 are set and stop 2 is inserted.
    if (AIErr err = n < present ? sAIGradient->SetNthGradientStop(made, n, &stops[k])
                                : sAIGradient->InsertGradientStop(made, n, &stops[k]))
      return err;
  }
  return kNoErr;
}

// A gradient paint gets the gradient of its stops stepped; the gradient it
// had stays as it is.
[[nodiscard]] AIErr stepGradient(AIPathStyle& style, const AIPathStyle& unstepped, bool fill, double c) {
  AIColor& paint = fill ? style.fill.color : style.stroke.color;
  const AIGradientHandle old = paint.c.b.gradient;
  int16_t type = 0;
  std::vector<AIGradientStop> stops;
  if (AIErr err = sAIGradient->GetGradientType(old, &type)) return err;
  if (AIErr err = gradientStops(old, stops)) return err;
  const AIColor& stored = fill ? gTraGpp->color1 : gTraGpp->color2;
  for (AIGradientStop& stop : stops) {
    // Each stop is stepped as if it were a plain paint: a scratch style carries its colour, with
    // the paint switched on because the members leave an unpainted one alone.
    AIPathStyle one = style;
    AIColor& color = fill ? one.fill.color : one.stroke.color;
    (fill ? one.fillPaint : one.strokePaint) = true;
    color = stop.color;
    // A gray stop takes the target's model, as a gray paint does.
    if (color.kind == kGrayColor && stored.kind == kThreeColor) color = threeOfGray(color.c.g.gray);
    if (color.kind == kGrayColor && stored.kind != kGrayColor && stored.kind != kThreeColor)
      color = fourOfGray(color.c.g.gray);
    const Model model = modelOfStop(color.kind);
    // storedTarget is true, so a stop never follows the other paint; in the paint's own mode it is
    // still its own target.
    if (AIErr err = fill ? stepFill(one, model, true, c) : stepStroke(one, unstepped, model, true, c)) return err;
    stop.color = color;
  }
  AIGradientHandle gradient = nullptr;
  // A null result means no gradient with this type and these stops was found, and one is made.
  if (AIErr err = findGradient(type, stops, gradient)) return err;
  if (!gradient)
    if (AIErr err = makeGradient(old, type, stops, gradient)) return err;
  // The style is touched only here, after everything that can fail. Only the handle is replaced,
  // so the rest of the paint's gradient data stays.
  paint.c.b.gradient = gradient;
  return kNoErr;
}

// One paint by its colour's kind; gradient tells whether it was a gradient.
[[nodiscard]] AIErr stepOnePaint(AIPathStyle& style, const AIPathStyle& unstepped, bool fill, bool storedTarget, double c,
                   bool& gradient) {
  const TrailPGParams& w = *gTraGpp;
  AIBoolean& painted = fill ? style.fillPaint : style.strokePaint;
  AIColor& color = fill ? style.fill.color : style.stroke.color;
  const AIColor& stored = fill ? w.color1 : w.color2;
  const int32_t mode = fill ? w.color1Mode : w.color2Mode;
  const int32_t own = fill ? kTrailModeFill : kTrailModeStroke;
  auto member = [&](Model model) {
    if (fill)
      return model == Model::gray    ? transFillGrayColor(style, storedTarget, c)
             : model == Model::three ? transFillThreeColor(style, storedTarget, c)
                                     : transFillFourColor(style, storedTarget, c);
    return model == Model::gray    ? transStrokeGrayColor(style, unstepped, storedTarget, c)
           : model == Model::three ? transStrokeThreeColor(style, unstepped, storedTarget, c)
                                   : transStrokeFourColor(style, unstepped, storedTarget, c);
  };
  gradient = false;
  if (mode == own && w.startTint == 1) return kNoErr;
  // With the paint off, no member runs and gradient stays false.
  if (!painted) return kNoErr;
  switch (color.kind) {
    case kFourColor:
    case kCustomColor: {
      const bool custom = color.kind == kCustomColor;
      if (AIErr err = member(Model::four)) return err;
      // color refers into style, so it shows the kind the process member wrote back. RGB here
      // means that member converted the spot colour without stepping it, and the RGB member does
      // the blend.
      return custom && color.kind == kThreeColor ? member(Model::three) : kNoErr;
    }
    case kGrayColor:
      // A gray paint moves to the model of the stored target, since different kinds would not
      // blend. The change is made in style directly, so it stays even if the member then writes
      // nothing back.
      if (stored.kind == kThreeColor) {
        color = threeOfGray(color.c.g.gray);
        return member(Model::three);
      }
      if (stored.kind != kGrayColor) {
        color = fourOfGray(color.c.g.gray);
        return member(Model::four);
      }
      return member(Model::gray);
    case kThreeColor:
      return member(Model::three);
    case kGradient:
      // Set even when the gradient is switched off below, because stepPathColors uses it to choose
      // the stroke's target.
      gradient = true;
      if (mode == kTrailModeNone) {
        // Replaces the gradient by a plain colour without ink, so the unpainted style no longer
        // refers to the gradient.
        color = fourOfGray(0);
        painted = false;
        return kNoErr;
      }
      return stepGradient(style, unstepped, fill, c);
    default:
      return kNoErr;
  }
}

}  // namespace

void ReductGrayColor_Tra(AIColor& color, double k) { color.c.g.gray = AIReal(k * color.c.g.gray); }

// Moves each channel toward 1 by the share 1 - k: 0.2 with k = 0.5 becomes 0.6.
void ReductThreeColor_Tra(AIColor& color, double k) {
  for (AIReal* v : {&color.c.rgb.red, &color.c.rgb.green, &color.c.rgb.blue}) *v = AIReal(*v + (1 - k) * (1 - *v));
}

void ReductFourColor_Tra(AIColor& color, double k) {
  for (AIReal* v : {&color.c.f.cyan, &color.c.f.magenta, &color.c.f.yellow, &color.c.f.black}) *v = AIReal(k * *v);
}

AIErr transFillGrayColor(AIPathStyle& style, bool storedTarget, double c) {
  return stepFill(style, Model::gray, storedTarget, c);
}
AIErr transFillThreeColor(AIPathStyle& style, bool storedTarget, double c) {
  return stepFill(style, Model::three, storedTarget, c);
}
AIErr transFillFourColor(AIPathStyle& style, bool storedTarget, double c) {
  return stepFill(style, Model::four, storedTarget, c);
}
AIErr transStrokeGrayColor(AIPathStyle& style, const AIPathStyle& unstepped, bool storedTarget, double c) {
  return stepStroke(style, unstepped, Model::gray, storedTarget, c);
}
AIErr transStrokeThreeColor(AIPathStyle& style, const AIPathStyle& unstepped, bool storedTarget, double c) {
  return stepStroke(style, unstepped, Model::three, storedTarget, c);
}
AIErr transStrokeFourColor(AIPathStyle& style, const AIPathStyle& unstepped, bool storedTarget, double c) {
  return stepStroke(style, unstepped, Model::four, storedTarget, c);
}

AIErr stepPathColors(AIPathStyle& style, double c) {
  // Taken before the fill changes, as the stroke may need the original fill colour.
  const AIPathStyle unstepped = style;
  bool gradientFill = false, gradientStroke = false;
  if (AIErr err = stepOnePaint(style, unstepped, true, false, c, gradientFill)) return err;
  // A gradient fill offers no single colour to follow, so gradientFill is passed as storedTarget
  // and the stroke then uses its stored target. An error in the fill ends the work before the
  // stroke is stepped.
  return stepOnePaint(style, unstepped, false, gradientFill, c, gradientStroke);
}
