/*
 * Turns what the panel sends into fields of the working record, and runs the apply command and the
 * fade colour picker. Choices and switches are stored unchecked by keepChoice and keepSwitch,
 * which then call updateWhenLive; percents, angles and lengths go to helpers together with a range
 * in the record's units. The setters write through fParams, a plain pointer to the caller's
 * record, so that record has to outlive the controller. Applying goes in three steps, each of
 * which can end the command: collect the chosen symbols, release selected symbol paths, wrap the
 * selection.
 */
#include "MetaBrushPGCtrlr.h"

#include <cstdio>

#include "AIUndo.h"
#include "MetaBrushLiveObjects.h"
#include "MetaBrushPGBlock.h"
#include "MetaBrushPGLimits.h"
#include "MetaBrushRegeneration.h"
#include "MetaBrushSymbols.h"
#include "core/ColorUtils.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PanelRanges.h"
#include "core/PresetFileNames.h"
#include "core/cQVRUIUtils.h"
#include "framework/AppContext.h"
#include "ui/KALDORIX5_MetaBrushPGViewController.h"
#include "ui/PluginBundle.h"

namespace {

// Any model other than gray and RGB is answered with process colour, so the picker is given one of
// three kinds.
AIColorTag colorKindOfModel(int16_t model) {
  switch (model) {
    case kDocGrayColorModel:
      return kGrayColor;
    case kDocRGBColorModel:
      return kThreeColor;
    default:
      return kFourColor;
  }
}

// Stopping early is not always an error: with no symbol chosen, or an answer other than 1 from
// releaseMetaBrush, err is still kNoErr, so applyPG reports success and undoes nothing. The alert
// flag is raised first because arranging a path lowers it after one pattern alert.
[[nodiscard]] AIErr applySymbols() {
  gSymbolsPathAlertMsg_f = 1;
  if (AIErr err = getSelectedSymbolPattern(); err || gSymbolCount_Mbr == 0) return err;
  int answer = 0;
  if (AIErr err = releaseMetaBrush(0, &answer); err || answer != 1) return err;
  return applyMetaBrush();
}

}  // namespace

MetaBrushPGCtrlr::MetaBrushPGCtrlr(MetaBrushPGParams* record)
    : LiveEffectPGCtrlr(kPGSymbolPath, record->header, gPresetFileName[kPresetFileSymbolPath], nullptr),
      fParams(record) {
  // Runs in the body, after the base and fParams are set, because it is handed the record to fill
  // along with the routine that fills it.
  startupEffect(fParams, setupDefaultParms_MetaBrushPG, new KALDORIX5_MetaBrushPGViewController(pluginBundle()));
}

AIErr MetaBrushPGCtrlr::applyPG() {
  return inAppContext([] {
    const AIErr err = applySymbols();
    // Half an apply (objects released, some wrapped) is worse than none.
    if (err) ignoreError(sAIUndo->UndoChanges(), DropReason::cleanupAfterFirstError);
    return err;
  });
}

// The number is made before text is touched, so a failed conversion leaves the caller's text as it
// was. With a sum of 12, "Copies: " becomes "Copies: 12".
AIErr MetaBrushPGCtrlr::getCurrentValuesInfo(ai::UnicodeString& text) {
  char number[32] = "";
  if (AIErr err = sAIUser->NumberToText(gDupSum_Mbr, 0, number, sizeof number)) return err;
  text = ai::UnicodeString((text.as_UTF8() + number).c_str());
  return kNoErr;
}

void MetaBrushPGCtrlr::keepChoice(short value, int16_t& field) {
  field = value;
  updateWhenLive();
}

void MetaBrushPGCtrlr::keepSwitch(unsigned char value, uint8_t& field) {
  field = value;
  updateWhenLive();
}

// The range is in fractions while the panel speaks in percent: 4000 percent is the 40 at the top
// of kMbrFactorRange, and 250 percent is kept as 2.5.
void MetaBrushPGCtrlr::keepPercent(double* percent, RealRange range, AIReal& field) {
  setPercent(percent, range, field);
}

void MetaBrushPGCtrlr::set_dragStyle(short style) { keepChoice(style, fParams->dragStyle); }
void MetaBrushPGCtrlr::set_stackStyle(short style) { keepChoice(style, fParams->stackStyle); }
void MetaBrushPGCtrlr::set_fadeKind(short kind) { keepChoice(kind, fParams->fadeKind); }
void MetaBrushPGCtrlr::set_adjustTerminal(short fitting) { keepChoice(fitting, fParams->adjustTerminal); }
void MetaBrushPGCtrlr::set_sizeForm(short form) { keepChoice(form, fParams->sizeForm); }
void MetaBrushPGCtrlr::set_colorKind(short kind) { keepChoice(kind, fParams->colorKind); }

void MetaBrushPGCtrlr::set_transparencyPath_f(unsigned char on) { keepSwitch(on, fParams->transparencyPath_f); }
void MetaBrushPGCtrlr::set_transparency_f(unsigned char on) { keepSwitch(on, fParams->transparency_f); }
void MetaBrushPGCtrlr::set_fadeColorSW_f(unsigned char on) { keepSwitch(on, fParams->fadeColorSW_f); }
void MetaBrushPGCtrlr::set_constantSpace_f(unsigned char on) { keepSwitch(on, fParams->constantSpace_f); }
void MetaBrushPGCtrlr::set_inStrokeWidth_f(unsigned char on) { keepSwitch(on, fParams->inStrokeWidth_f); }
void MetaBrushPGCtrlr::set_stroke_f(unsigned char on) { keepSwitch(on, fParams->stroke_f); }
void MetaBrushPGCtrlr::set_reProRandom_f(unsigned char on) { keepSwitch(on, fParams->reProRandom_f); }
void MetaBrushPGCtrlr::set_colorFill_f(unsigned char on) { keepSwitch(on, fParams->colorFill_f); }
void MetaBrushPGCtrlr::set_colorStroke_f(unsigned char on) { keepSwitch(on, fParams->colorStroke_f); }

void MetaBrushPGCtrlr::set_expandedSymbol_f(unsigned char on) {
  // Raised before the switch is kept, so that an update set off by keepSwitch can already show the
  // alert.
  gSymbolsPathAlertMsg_f = 1;
  keepSwitch(on, fParams->expandedSymbol_f);
}

void MetaBrushPGCtrlr::set_fadeCount(long& count) {
  // Bounded while still a long, since narrowing first could wrap: 40000 becomes 32767, not a
  // negative count. The lower end of 1 matters to arrangeOnePath, which divides by fadeCount. The
  // bounded value also goes back to the caller through the reference.
  count = clamped(count, IntRange{kMbrFadeCountRange.min, kMbrFadeCountRange.max});
  fParams->fadeCount = static_cast<int16_t>(count);
  updateWhenLive();
}

void MetaBrushPGCtrlr::set_cycleCount(long& count) { setCount(count, kMbrCycleCountRange, fParams->cycleCount); }

void MetaBrushPGCtrlr::set_spacePercent(double* percent) {
  keepPercent(percent, kMbrSpaceRange, fParams->spacePercent);
}
void MetaBrushPGCtrlr::set_scale(double* percent) { keepPercent(percent, kMbrFactorRange, fParams->scale); }
void MetaBrushPGCtrlr::set_offsetH(double* percent) { keepPercent(percent, kMbrFactorRange, fParams->offset.h); }
void MetaBrushPGCtrlr::set_offsetV(double* percent) { keepPercent(percent, kMbrFactorRange, fParams->offset.v); }
void MetaBrushPGCtrlr::set_sizeH(double* percent) { keepPercent(percent, kMbrFactorRange, fParams->size.h); }
void MetaBrushPGCtrlr::set_sizeV(double* percent) { keepPercent(percent, kMbrFactorRange, fParams->size.v); }
void MetaBrushPGCtrlr::set_shearH(double* percent) { keepPercent(percent, kMbrFactorRange, fParams->shear.h); }
void MetaBrushPGCtrlr::set_shearV(double* percent) { keepPercent(percent, kMbrFactorRange, fParams->shear.v); }
void MetaBrushPGCtrlr::set_distortH(double* percent) { keepPercent(percent, kMbrFactorRange, fParams->distort.h); }
void MetaBrushPGCtrlr::set_distortV(double* percent) { keepPercent(percent, kMbrFactorRange, fParams->distort.v); }
void MetaBrushPGCtrlr::set_randRatio(double* percent) { keepPercent(percent, kMbrFractionRange, fParams->randRatio); }
void MetaBrushPGCtrlr::set_rndGrayColor(double* percent) {
  keepPercent(percent, kMbrFractionRange, fParams->rndGrayColor);
}

// The panel's degrees are kept as radians, so 90 is stored as about 1.571 and the range of -kPi to
// kPi stands for -180 to 180.
void MetaBrushPGCtrlr::set_angle(double* degrees) { setAngle(degrees, kMbrAngleRange, fParams->angle); }
void MetaBrushPGCtrlr::set_rotate(double* degrees) { setAngle(degrees, kMbrAngleRange, fParams->rotate); }
void MetaBrushPGCtrlr::set_shiftAngle(double* degrees) { setAngle(degrees, kMbrAngleRange, fParams->shiftAngle); }

AIErr MetaBrushPGCtrlr::set_baseWidth(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kMbrBaseWidthRange, fParams->baseWidth);
}

void MetaBrushPGCtrlr::set_commonYuragi_f(short index, unsigned char on) {
  // The array holds 3 kinds of 11 items, so valid indexes are 0 to 32; the turn flag of the rotate
  // item is 1 x 11 + 7 = 18. The update is called even when the index is refused.
  if (index >= 0 && index < kSymbolVariationFlagCount) fParams->commonYuragi_f[index] = on;
  updateWhenLive();
}

void MetaBrushPGCtrlr::set_commonYuragi_select(short index, short source) {
  if (index >= 0 && index < kSymbolItemCount) fParams->commonYuragi_select[index] = source;
  updateWhenLive();
}

void MetaBrushPGCtrlr::set_rndFourColor(double* percent, short index) {
  // A valid index leaves through keepPercent; any other one skips the store, leaves *percent
  // unbounded and only calls the update.
  if (index >= 0 && index < 4) {
    keepPercent(percent, kMbrFractionRange, fParams->rndFourColor[index]);
    return;
  }
  updateWhenLive();
}

void MetaBrushPGCtrlr::set_rndThreeColor(double* percent, short index) {
  if (index >= 0 && index < 3) {
    keepPercent(percent, kMbrFractionRange, fParams->rndThreeColor[index]);
    return;
  }
  updateWhenLive();
}

// What the caller passes in *color is not read: the record's colour replaces it before the picker
// opens. After a cancel the caller therefore holds the record's present colour, and the record is
// unchanged.
int MetaBrushPGCtrlr::set_fadeColor(AIColor* color, unsigned char) {
  *color = fParams->fadeColor;
  const int picked = pickupFadeColor(color, 1);
  if (picked) fParams->fadeColor = *color;
  updateWhenLive();
  return picked;
}

int MetaBrushPGCtrlr::pickupFadeColor(AIColor* color, unsigned char) {
  // Stays in force until the return, so it covers both the question to the document and the
  // picker.
  ai::AppContext context(gPlugin->GetPluginRef());
  // The picker works on a copy, which is what keeps *color unchanged when the person cancels.
  AIColor working = *color;
  int16_t model = kDocCMYKColorModel;
  // If the host cannot tell the model, the colour goes to the picker with the kind it came with.
  if (sAIDocument->GetDocumentColorModel(&model) == kNoErr) working.kind = colorKindOfModel(model);
  if (!DisplayColorPicker_qvr(&working)) return 0;
  *color = working;
  return 1;
}
