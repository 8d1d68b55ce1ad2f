/*
 * Stands between the Lens dialog, the live effect host and the lens engine. Dialog setters change
 * the working record and ask for a preview, while a live run reads its own values from the
 * message's dictionary and leaves the centre and size it used in lensCenter and lensSize.
 * endPreview draws the outline from those two members, so it shows the lens of the last run rather
 * than the numbers just typed.
 */
#include "LensEffectCtrlr.h"

#include <cstddef>

#include "AIDocument.h"
#include "AILiveEffect.h"
#include "DistortionEffectBlocks.h"
#include "LensEffectEngine.h"
#include "LensOutline.h"
#include "core/Angles.h"
#include "core/ErrorReport.h"
#include "core/KALDORIX4Globals.h"
#include "ui/KALDORIX5_LensDialogController.h"

namespace {

constexpr char kLensPrefsPrefix[] = "__TvLm_KALDORIX4Lens_v5_PrefsPrefix__";

// A row reaches its field by byte offset alone, so its kind has to agree with the type in
// LensEffectParams: integer for int32_t, real for AIReal, booleanOr for the uint8_t flag. The two
// halves of a point have a row each.
constexpr EffectKey kLensKeys[] = {
    {"transform", EffectKeyKind::integer, false, 0, offsetof(LensEffectParams, transform)},
    {"fishEyeAmount", EffectKeyKind::real, true, 0, offsetof(LensEffectParams, fishEyeAmount)},
    {"lupeAmount", EffectKeyKind::real, true, 1, offsetof(LensEffectParams, lupeAmount)},
    {"twirlAmount", EffectKeyKind::real, true, 0, offsetof(LensEffectParams, twirlAmount)},
    {"twirlCycle", EffectKeyKind::integer, false, 0, offsetof(LensEffectParams, twirlCycle)},
    {"opticalAmount.h", EffectKeyKind::real, false, 0, offsetof(LensEffectParams, opticalAmount.h)},
    {"opticalAmount.v", EffectKeyKind::real, false, 0, offsetof(LensEffectParams, opticalAmount.v)},
    {"group_f", EffectKeyKind::booleanOr, false, 0, offsetof(LensEffectParams, group_f)},
    {"lensStyle", EffectKeyKind::integer, false, 0, offsetof(LensEffectParams, lensStyle)},
    {"centerRatio.h", EffectKeyKind::real, false, 0, offsetof(LensEffectParams, centerRatio.h)},
    {"centerRatio.v", EffectKeyKind::real, false, 0, offsetof(LensEffectParams, centerRatio.v)},
    {"sizeRatio.h", EffectKeyKind::real, false, 0, offsetof(LensEffectParams, sizeRatio.h)},
    {"sizeRatio.v", EffectKeyKind::real, false, 0, offsetof(LensEffectParams, sizeRatio.v)},
};
constexpr EffectKeys kLensEffectKeys = {"transform", kLensKeys, true};

}  // namespace

LensEffectCtrlr::LensEffectCtrlr()
    : DistortionEffectCtrlr(&g->lensEffectParams, lensEffectDefaults(), kPresetFileLensEffect,
                            setupDefaultParms_LensEffect, kLensEffectKeys, kLensPrefsPrefix) {}

void LensEffectCtrlr::beginEdit(AILiveEffectEditParamMessage*) {
  lensArt = nullptr;
  showLens_f = 1;
}

// The outline goes with the dialog, before a Cancel undoes the previews.
void LensEffectCtrlr::runDialog() {
  { LensDialog dialog(this); }
  disposeLensArt();
}

// The values go into a local record, so a run does not disturb the one the dialog is editing. If
// they cannot be read, the art is left alone and lensCenter and lensSize keep the last lens.
AIErr LensEffectCtrlr::runLiveEngine(AILiveEffectGoMessage* message) {
  LensEffectParams local;
  if (AIErr err = readLocal(reinterpret_cast<AIDictionaryRef>(message->parameters), local)) return err;
  return runLensEffect(local, message->art, &lensCenter, &lensSize);
}

// An outline that could not be taken away stays the one tracked: a new one
// drawn over it would leave it behind as a guide.
void LensEffectCtrlr::endPreview() {
  disposeLensArt();
  if (!lensArt && showLens_f && preview_f && g->dialogOpen_f) {
    // drawLensArea can fail after making its path and still hand back the handle. Storing it even
    // then lets the next disposeLensArt remove the unfinished outline.
    AIArtHandle drawn = nullptr;
    ignoreError(drawLensArea(&drawn, lensCenter, lensSize), DropReason::optional);
    lensArt = drawn;
  }
}

// An outline that cannot be taken away would stay in the drawing: say so.
void LensEffectCtrlr::disposeLensArt() {
  if (!lensArt) return;
  if (AIErr err = sAIArt->DisposeArt(lensArt))
    qvr::report_error(err);
  else
    lensArt = nullptr;
}

AIErr LensEffectCtrlr::set_transform(int16_t kind) { return storeChoice(record->transform, kind, kLensTransformCount); }
AIErr LensEffectCtrlr::set_fishEyeAmount(double* percent) {
  return storePercent(record->fishEyeAmount, percent, kFishEyeAmountRange);
}
AIErr LensEffectCtrlr::set_lupeAmount(double* percent) {
  return storePercent(record->lupeAmount, percent, kLensLupeRange);
}
// The limits are in degrees and the record in radians, so the clamp comes first: 90 degrees, when
// in range, is stored as about 1.5708.
AIErr LensEffectCtrlr::set_twirlAmount(double* degrees) {
  *degrees = clamped(*degrees, kLensTwirlDegreesRange);
  record->twirlAmount = AIReal(radiansFromDegrees(*degrees));
  return changed();
}
AIErr LensEffectCtrlr::set_twirlCycle(long& count) {
  count = clamped(count, kLensTwirlCycleRange);
  // Clamped while still a long, which can be wider than int32_t, so that a huge count is not cut
  // by the cast.
  record->twirlCycle = int32_t(count);
  return changed();
}
AIErr LensEffectCtrlr::set_opticalAmountH(double* percent) {
  return storePercent(record->opticalAmount.h, percent, kOpticalAmountRange);
}
AIErr LensEffectCtrlr::set_opticalAmountV(double* percent) {
  return storePercent(record->opticalAmount.v, percent, kOpticalAmountRange);
}
AIErr LensEffectCtrlr::set_group_f(unsigned char on) { return storeFlag(record->group_f, on); }
AIErr LensEffectCtrlr::set_centerRatioH(double* percent) {
  return storePercent(record->centerRatio.h, percent, kEffectRatioRange);
}
AIErr LensEffectCtrlr::set_centerRatioV(double* percent) {
  return storePercent(record->centerRatio.v, percent, kEffectRatioRange);
}
AIErr LensEffectCtrlr::set_sizeRatio(double* percent) {
  const RealRange typed = percentOf(kLensSizeRange);
  *percent = clamped(*percent, typed);
  // Both ratios change before the one preview, so no lens with mismatched ratios is drawn in
  // between; 50 gives 0.5 for each.
  record->sizeRatio.h = record->sizeRatio.v = AIReal(*percent / 100);
  return changed();
}
AIErr LensEffectCtrlr::set_sizeRatioH(double* percent) {
  return storePercent(record->sizeRatio.h, percent, kLensSizeRange);
}
AIErr LensEffectCtrlr::set_sizeRatioV(double* percent) {
  return storePercent(record->sizeRatio.v, percent, kLensSizeRange);
}
AIErr LensEffectCtrlr::set_lensStyle(int16_t style) { return storeChoice(record->lensStyle, style, kLensStyleCount); }

AIErr LensEffectCtrlr::set_showLens_f(unsigned char on) {
  showLens_f = on != 0;
  if (showLens_f) return changed();
  if (lensArt) {
    disposeLensArt();
    // No preview runs on this path, so the canvas is redrawn here to make the outline vanish at
    // once.
    return sAIDocument->RedrawDocument();
  }
  return kNoErr;
}

// lensStyle is left as it is: on bounds of 200 by 100 the full size means 200 by 100 for style 0,
// but about 223.6 both ways for the diagonal.
AIErr LensEffectCtrlr::set_resetArea() {
  record->centerRatio = {0, 0};
  record->sizeRatio = {1, 1};
  return changed();
}
