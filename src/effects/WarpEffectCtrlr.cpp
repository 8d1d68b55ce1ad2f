/*
 * Ties the Warp dialog and the live effect host to the Warp engine. The setters change the working
 * record and ask for a preview, while a live run takes its values from the message's dictionary.
 * The run also leaves the art's bounds in lastBounds, for the dialog to use.
 */
#include "WarpEffectCtrlr.h"

#include <cstddef>

#include "AILiveEffect.h"
#include "DistortionEffectBlocks.h"
#include "WarpEffectEngine.h"
#include "core/KALDORIX4Globals.h"
#include "tools/warp/WarpDrivers.h"
#include "ui/KALDORIX5_WarpDialogController.h"

namespace {

constexpr char kWarpPrefsPrefix[] = "__TvLm_KALDORIX4Warp_v5_PrefsPrefix__";

// The kind has to match the field's C++ type, because the offset alone finds the field:
// perspective_f is a uint8_t and so booleanOr, the ratios are AIReal and so real.
constexpr EffectKey kWarpKeys[] = {
    {"transform", EffectKeyKind::integer, false, 0, offsetof(WarpEffectParams, transform)},
    {"orientation", EffectKeyKind::integer, false, 0, offsetof(WarpEffectParams, orientation)},
    {"marginRatio", EffectKeyKind::real, false, 0, offsetof(WarpEffectParams, marginRatio)},
    {"bendRatio", EffectKeyKind::real, true, 0, offsetof(WarpEffectParams, bendRatio)},
    {"centerRatio", EffectKeyKind::real, true, 0, offsetof(WarpEffectParams, centerRatio)},
    {"perspective_f", EffectKeyKind::booleanOr, false, 0, offsetof(WarpEffectParams, perspective_f)},
};
constexpr EffectKeys kWarpEffectKeys = {"transform", kWarpKeys, true};

}  // namespace

WarpEffectCtrlr::WarpEffectCtrlr()
    : DistortionEffectCtrlr(&g->warpEffectParams, warpEffectDefaults(), kPresetFileWarpEffect,
                            setupDefaultParms_WarpEffect, kWarpEffectKeys, kWarpPrefsPrefix) {}

void WarpEffectCtrlr::runDialog() { WarpDialog dialog(this); }

AIErr WarpEffectCtrlr::runLiveEngine(AILiveEffectGoMessage* message) {
  WarpEffectParams local;
  // Reading comes before any work on the art; an error here ends the run with lastBounds
  // unchanged.
  if (AIErr err = readLocal(reinterpret_cast<AIDictionaryRef>(message->parameters), local)) return err;
  return runWarpEffect(local, message->art, &lastBounds);
}

AIErr WarpEffectCtrlr::set_transform(int16_t kind) { return storeChoice(record->transform, kind, kWarpTransformCount); }
AIErr WarpEffectCtrlr::set_orientation(int16_t orientation) {
  return storeChoice(record->orientation, orientation, kEffectOrientationCount);
}
AIErr WarpEffectCtrlr::set_marginRatio(double* percent) {
  return storePercent(record->marginRatio, percent, kMarginRatioRange);
}
// 50 percent is stored as 0.5 of the art's height, or of its width when the drag is horizontal.
AIErr WarpEffectCtrlr::set_bendRatio(double* percent) {
  return storePercent(record->bendRatio, percent, kEffectRatioRange);
}
AIErr WarpEffectCtrlr::set_centerRatio(double* percent) {
  return storePercent(record->centerRatio, percent, kEffectRatioRange);
}
AIErr WarpEffectCtrlr::set_perspective_f(unsigned char on) { return storeFlag(record->perspective_f, on); }
