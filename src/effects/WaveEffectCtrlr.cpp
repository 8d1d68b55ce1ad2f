/*
 * Carries values between the Wave dialog, the live effect host and the Wave engine. A setter
 * writes to the working record and asks for a preview; a live run reads the dictionary in its
 * message instead. The bounds met by that run stay in lastBounds after it ends.
 */
#include "WaveEffectCtrlr.h"

#include <cstddef>

#include "AILiveEffect.h"
#include "DistortionEffectBlocks.h"
#include "WaveEffectEngine.h"
#include "core/KALDORIX4Globals.h"
#include "tools/wave/WaveDrivers.h"
#include "ui/KALDORIX5_WaveDialogController.h"

namespace {

constexpr char kWavePrefsPrefix[] = "__TvLm_KALDORIX4Wave_v5_PrefsPrefix__";

// cycle is a count but an AIReal in the record, so its kind is real; integer belongs to the
// int32_t fields.
constexpr EffectKey kWaveKeys[] = {
    {"transform", EffectKeyKind::integer, false, 0, offsetof(WaveEffectParams, transform)},
    {"orientation", EffectKeyKind::integer, false, 0, offsetof(WaveEffectParams, orientation)},
    {"cycle", EffectKeyKind::real, true, 0, offsetof(WaveEffectParams, cycle)},
    {"bendRatio", EffectKeyKind::real, true, 0, offsetof(WaveEffectParams, bendRatio)},
    {"centerRatio", EffectKeyKind::real, true, 0, offsetof(WaveEffectParams, centerRatio)},
};
constexpr EffectKeys kWaveEffectKeys = {"transform", kWaveKeys, true};

}  // namespace

WaveEffectCtrlr::WaveEffectCtrlr()
    : DistortionEffectCtrlr(&g->waveEffectParams, waveEffectDefaults(), kPresetFileWaveEffect,
                            setupDefaultParms_WaveEffect, kWaveEffectKeys, kWavePrefsPrefix) {}

void WaveEffectCtrlr::runDialog() { WaveDialog dialog(this); }

AIErr WaveEffectCtrlr::runLiveEngine(AILiveEffectGoMessage* message) {
  // Filled from the dictionary, so the record open in the dialog is not what the run uses.
  WaveEffectParams local;
  if (AIErr err = readLocal(reinterpret_cast<AIDictionaryRef>(message->parameters), local)) return err;
  return runWaveEffect(local, message->art, &lastBounds);
}

AIErr WaveEffectCtrlr::set_transform(int16_t kind) { return storeChoice(record->transform, kind, kWaveTransformCount); }
AIErr WaveEffectCtrlr::set_orientation(int16_t orientation) {
  return storeChoice(record->orientation, orientation, kEffectOrientationCount);
}
// Stored without the division by 100 that the percentages get: 2.5 cycles, when in range, stay
// 2.5, where a bend of 50 becomes 0.5.
AIErr WaveEffectCtrlr::set_cycle(double* count) { return storeValue(record->cycle, count, kEffectCycleRange); }
AIErr WaveEffectCtrlr::set_bendRatio(double* percent) {
  return storePercent(record->bendRatio, percent, kEffectRatioRange);
}
AIErr WaveEffectCtrlr::set_centerRatio(double* percent) {
  return storePercent(record->centerRatio, percent, kEffectRatioRange);
}
