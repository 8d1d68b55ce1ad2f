/*
 * Fills the two target colours of a Trail record, each together with a mode that tells how the
 * stepping is to use it. setupToColor_Tra maps a button number to one side's colour and mode, and
 * choose applies the action through references into the record, so one piece of code serves fill
 * and stroke. Colours read from a style or from the picker are reduced to plain components before
 * they are stored.
 */
#include "TrailColors.h"

#include <utility>

#include "core/ColorUtils.h"
#include "core/PathStyleHelpers.h"
#include "framework/Suites.h"
#include "livegroups/common/EffectColors.h"

namespace {

bool hasNegative(const AIColor& c) {
  switch (c.kind) {
    case kGrayColor:
      return c.c.g.gray < 0;
    case kFourColor:
      return c.c.f.cyan < 0 || c.c.f.magenta < 0 || c.c.f.yellow < 0 || c.c.f.black < 0;
    case kThreeColor:
      return c.c.rgb.red < 0 || c.c.rgb.green < 0 || c.c.rgb.blue < 0;
    default:
      return false;
  }
}

AIColorTag kindOfModel(int16_t model) { return model == 0 ? kGrayColor : model == 1 ? kThreeColor : kFourColor; }

// A null art means the current style.
[[nodiscard]] AIErr readStyle(ArtObject* art, AIPathStyle& style) {
  return art ? GetPathStyle_qvr(art, &style) : GetCurrentPathStyle_qvr(&style, nullptr, nullptr);
}

// One paint of a style into a target and its mode.
[[nodiscard]] AIErr takePaint(bool painted, const AIColor& paint, AIColor& target, int32_t& mode) {
  // Returns before anything is written, so the former target and mode stay in force.
  if (painted && (paint.kind == kPattern || paint.kind == kGradient)) return kNoErr;
  if (!painted) {
    target.kind = kTrailObjectColor;
    target.c.f = {0, 0, 0, 0};
    mode = kTrailModeNone;
    return kNoErr;
  }
  AIColor taken = paint;
  // The host's conversion applies the tint already.
  if (taken.kind == kCustomColor)
    if (AIErr err = toProcess(taken)) return err;
  if (taken.kind == kGrayColor || taken.kind == kFourColor || taken.kind == kThreeColor) {
    // Tested after the conversion and before the target is written, so a rejected colour leaves
    // both target and mode alone.
    if (hasNegative(taken)) return kNoErr;
    target = taken;
  }
  mode = kTrailModeStored;
  return kNoErr;
}

// A side of the menus: the fill's target or the stroke's.
struct Target {
  // color and mode refer to the same record that fromStyle receives, so both ways of writing reach
  // the same fields.
  AIColor& color;
  int32_t& mode;
  int32_t objectMode;
  AIErr (*fromStyle)(TrailPGParams&, ArtObject*) KX_NODISCARD;
};

bool pick(Target t) {
  AIColor start = t.color;
  // Without a stored colour there is nothing to show, so the picker does not start from leftover
  // components.
  if (t.mode != kTrailModeStored) {
    start = {};
    start.kind = kNoneColor;
  }
  if (int16_t model = 0; trailColorModel(model) == kNoErr) start.kind = kindOfModel(model);
  // start is a local copy, so a cancelled picker or a rejected colour leaves the target as it was;
  // colour and mode are written only after all checks.
  if (!DisplayColorPicker_qvr(&start)) return false;
  // No handle survives the record's text: a spot colour is kept as its
  // process colour, a pattern or gradient not at all.
  if (start.kind == kPattern || start.kind == kGradient) return false;
  if (start.kind == kCustomColor && toProcess(start)) return false;
  t.color = start;
  t.mode = kTrailModeStored;
  return true;
}

[[nodiscard]] AIErr choose(TrailPGParams& r, Target t, int choice, bool option, bool& changed) {
  int16_t model = 0;
  changed = choice >= 1 && choice <= 5;
  switch (choice) {
    case 1:
      // With option the picker decides whether anything changed. Otherwise the current style is
      // read, and if that fails the target falls back to process white and no error is returned.
      if (option) {
        changed = pick(t);
      } else if (t.fromStyle(r, nullptr)) {
        ResetFourColor_Tra(t.color);
        t.mode = kTrailModeStored;
      }
      return kNoErr;
    case 2:
      t.color.kind = kTrailObjectColor;
      // objectMode is the side's own paint mode, which makes the stepping use the paint's own
      // colour as its target. Only the kind is changed, and the old components stay.
      t.mode = t.objectMode;
      return kNoErr;
    case 3:
    case 4:
      // White and black are the document model's: without it nothing changes.
      if (AIErr err = trailColorModel(model)) {
        changed = false;
        return err;
      }
      t.color = choice == 3 ? documentWhite(model) : documentBlack(model);
      t.mode = kTrailModeStored;
      return kNoErr;
    case 5:
      t.color.kind = kNoneColor;
      t.mode = kTrailModeNone;
      return kNoErr;
    default:
      return kNoErr;
  }
}

}  // namespace

AIErr trailColorModel(int16_t& model) { return sAIDocument->GetDocumentColorModel(&model); }

AIColor trailWhite() {
  int16_t model = 0;
  // If the model cannot be read, 0 is passed whatever the call left in the variable.
  return documentWhite(trailColorModel(model) == kNoErr ? model : 0);
}

void getDefaultFadeColor_Tra(AIColor& color1, AIColor& color2) {
  // White is fetched into a local first, so a failure leaves both colours untouched.
  AIColor white{};
  if (takeDocumentWhite(white)) color1 = color2 = white;
}

void ResetGrayColor_Tra(AIColor& color) { color = documentWhite(0); }
void ResetThreeColor_Tra(AIColor& color) { color = documentWhite(1); }
void ResetFourColor_Tra(AIColor& color) { color = documentWhite(2); }

AIErr SetToFillColor(TrailPGParams& record, ArtObject* art) {
  AIPathStyle style{};
  if (AIErr err = readStyle(art, style)) return err;
  return takePaint(style.fillPaint, style.fill.color, record.color1, record.color1Mode);
}

AIErr SetToStrokeColor(TrailPGParams& record, ArtObject* art) {
  AIPathStyle style{};
  if (AIErr err = readStyle(art, style)) return err;
  return takePaint(style.strokePaint, style.stroke.color, record.color2, record.color2Mode);
}

AIErr setupToColor_Tra(TrailPGParams& r, int kind, bool option, bool& changed) {
  changed = false;
  // Modes travel with their colours. A fill set to object has kTrailModeFill; after the swap the
  // stroke has that mode, which the stepping reads as following the fill.
  if (kind == 11) {
    std::swap(r.color1, r.color2);
    std::swap(r.color1Mode, r.color2Mode);
    changed = true;
    return kNoErr;
  }
  if (kind >= 1 && kind <= 5)
    return choose(r, {r.color1, r.color1Mode, kTrailModeFill, SetToFillColor}, kind, option, changed);
  // Subtracting 5 maps the stroke's buttons onto the fill's actions: 8 becomes 3, white. Numbers
  // outside 1..11 change nothing and give no error.
  if (kind >= 6 && kind <= 10)
    return choose(r, {r.color2, r.color2Mode, kTrailModeStroke, SetToStrokeColor}, kind - 5, option, changed);
  return kNoErr;
}
