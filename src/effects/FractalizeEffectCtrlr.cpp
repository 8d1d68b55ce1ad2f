/*
 * Controls the Fractalize filter and live effect: it ties the shared flows of the base to this
 * effect's record, dictionary and engine. The dialog's setters change the working record in the
 * globals and redraw when the preview is on. A live run reads a local record from the instance's
 * dictionary instead, leaving the working one alone. Both share the random seed and the keep-seed
 * switch in the globals, which decide whether a run repeats its pattern or draws a new one.
 */
#include "FractalizeEffectCtrlr.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "AIErrors.h"
#include "AIFilter.h"
#include "AILiveEffect.h"
#include "AIUndo.h"
#include "FractalizeBlock.h"
#include "FractalizeDictionary.h"
#include "FractalizeEngine.h"
#include "FractalizeLimits.h"
#include "core/ArtHelpers.h"
#include "core/ErrorReport.h"
#include "core/KALDORIX4Globals.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetData.h"
#include "core/PresetFileNames.h"
#include "core/RecordSetUp.h"
#include "core/Seeds.h"
#include "framework/Suites.h"
#include "ui/KALDORIX5_FractalizeDialogController.h"

namespace {

constexpr char kFractalizePrefsPrefix[] = "__TvLm_KALDORIX4Fractalize_v46_PrefsPrefix__";
constexpr char kSeedKey[] = "randSeed";
constexpr char kTooManyAnchorsAlert[] =
    "Too many anchor points to execute 'Fractalize.' Please decrease the value for 'Level' or 'Max. Count per Inch.'";

// Height and jitter are the strengths, with 0 as neutral, so a missing side fades towards a flat,
// even line. Each kind must fit the type of the field at its offset. Reading and writing
// dictionaries does not use this table but the functions called by readDictionary and
// writeDictionary, so a new parameter has to be added in both places.
constexpr EffectKey kFractalizeKeys[] = {
    {"genHeight", EffectKeyKind::real, true, 0, offsetof(FractalFilterParams, genHeight)},
    {"density", EffectKeyKind::real, false, 0, offsetof(FractalFilterParams, density)},
    {"uneven", EffectKeyKind::real, true, 0, offsetof(FractalFilterParams, uneven)},
    {"gapSpaceRatio", EffectKeyKind::real, false, 0, offsetof(FractalFilterParams, gapSpaceRatio)},
    {"shiftGapRatio", EffectKeyKind::real, false, 0, offsetof(FractalFilterParams, shiftGapRatio)},
    {"generator", EffectKeyKind::integer, false, 0, offsetof(FractalFilterParams, generator)},
    {"reverseH", EffectKeyKind::boolean, false, 0, offsetof(FractalFilterParams, reverseH)},
    {"reverseV", EffectKeyKind::boolean, false, 0, offsetof(FractalFilterParams, reverseV)},
    {"level", EffectKeyKind::integer, false, 0, offsetof(FractalFilterParams, level)},
    {"unevenUnit", EffectKeyKind::integer, false, 0, offsetof(FractalFilterParams, unevenUnit)},
    {"uneven_f", EffectKeyKind::boolean, false, 0, offsetof(FractalFilterParams, uneven_f)},
    {"unevenGen_f", EffectKeyKind::boolean, false, 0, offsetof(FractalFilterParams, unevenGen_f)},
    {"constantSize", EffectKeyKind::boolean, false, 0, offsetof(FractalFilterParams, constantSize)},
};
constexpr EffectKeys kFractalizeEffectKeys = {"generator", kFractalizeKeys, false};

}  // namespace

// The globals must exist before the controller, because the record lives in them. The file name is
// set before setUpRecord, since the set-up looks for the last setting in that preset file.
FractalizeEffectCtrlr::FractalizeEffectCtrlr() : record(&g->fractalizeParams) {
  std::snprintf(record->header.fileName, sizeof record->header.fileName, "%s", gPresetFileName[kPresetFileFractalize]);
  setUpRecord(setupDefaultParms_FractalFilter, static_cast<void*>(record));
  holdFractalToRanges(*record);
  params = record;
  parmsPtr = record;
  // A new controller lets the compatibility alert appear once more.
  gOutputFractalizeCompatibleAlert_f = 0;
}

FractalizeEffectCtrlr::~FractalizeEffectCtrlr() {
  keepLastSetting(gPlugin->GetPluginRef(), record);
}

const EffectKeys* FractalizeEffectCtrlr::effectKeys() const { return &kFractalizeEffectKeys; }
const char* FractalizeEffectCtrlr::locationPrefix() const { return kFractalizePrefsPrefix; }
size_t FractalizeEffectCtrlr::recordSize() const { return sizeof(FractalFilterParams); }
void FractalizeEffectCtrlr::setLocalDefaults(void* r) const {
  *static_cast<FractalFilterParams*>(r) = FractalFilterParams{};
  // The zeroed record matters here: setFractalDefaults keeps the generator it finds, and 0 becomes
  // 1, whereas uninitialised memory could leave another valid number.
  setFractalDefaults(*static_cast<FractalFilterParams*>(r));
}
AIErr FractalizeEffectCtrlr::readDictionary(AIDictionaryRef d, void* r) const {
  return readFractalDictionary(d, *static_cast<FractalFilterParams*>(r));
}
AIErr FractalizeEffectCtrlr::writeDictionary(AIDictionaryRef d, const void* r) const {
  return writeFractalDictionary(d, *static_cast<const FractalFilterParams*>(r));
}
void FractalizeEffectCtrlr::runDialog() { FractalizeDialog dialog(this); }

// Takes a backup, draws a new seed and runs the dialog. On cancel both the record and the seed go
// back to what they were.
AIErr FractalizeEffectCtrlr::getFilterParameters(AIFilterMessage* message) {
  ArtObject** list = nullptr;
  int count = 0, segments = 0;
  if (AIErr err = get_selection_paths2(&list, &count, &segments, 1)) return err;
  // The path list only serves to check the selection, so it is released before the dialog opens.
  if (AIErr err = sAIBlockAlloc->DisposeBlock(list)) return err;
  backupRecord();
  pb = message;
  parmsPtr = record;
  liveEffect_f = 0;
  // Has to be saved before the new seed is drawn, or restoreRecord would put the new one back.
  seedBeforeDialog = g->randSeed;
  newRandSeed_qvr(&g->randSeed);
  sAIRandom->SetRndSeed(g->randSeed);
  AIErr result = kNoErr;
  if (ShowDialog()) {
    restoreRecord();
    result = kCanceledErr;
  }
  g->keepSeed_f = 1;
  // The filter then runs on the art as it was: with a preview left in place it
  // would run twice.
  if (AIErr err = sAIUndo->UndoChanges()) return err;
  // A cancel is answered only when the undo succeeded; otherwise the undo's error has already been
  // returned in its place.
  return result;
}

// The 0 marks the final run; previewFilter passes 1 to the same engine function.
AIErr FractalizeEffectCtrlr::goFilter(AIFilterMessage*) { return go_fractalizeFilter(*record, 0); }

void FractalizeEffectCtrlr::restoreRecord() {
  *record = backupParams;
  g->randSeed = seedBeforeDialog;
}

// A new instance starts with a fresh seed, while editing an existing one leaves the current seed.
// The old seed is saved first for restoreRecord.
void FractalizeEffectCtrlr::beginEdit(AILiveEffectEditParamMessage* message) {
  seedBeforeDialog = g->randSeed;
  g->keepSeed_f = 1;
  if (message->isNewInstance) newRandSeed_qvr(&g->randSeed);
}

void FractalizeEffectCtrlr::endEdit() { g->keepSeed_f = 1; }
// With 0 here, runLiveEngine ignores the instance's stored seed and draws another.
void FractalizeEffectCtrlr::beginPreview(unsigned char keepSeed) { g->keepSeed_f = keepSeed; }
AIErr FractalizeEffectCtrlr::previewFilter() { return go_fractalizeFilter(*record, 1); }
// Back to keeping, so that later live runs repeat the stored pattern.
void FractalizeEffectCtrlr::endPreview() { g->keepSeed_f = 1; }

// Runs the engine on a local record and keeps the seed with the instance, so that a redraw gives
// the same pattern.
AIErr FractalizeEffectCtrlr::runLiveEngine(AILiveEffectGoMessage* message) {
  FractalFilterParams local;
  setLocalDefaults(&local);
  if (AIErr err = readDictionary(reinterpret_cast<AIDictionaryRef>(message->parameters), &local)) return err;
  auto info = reinterpret_cast<AIDictionaryRef>(message->instanceInfo);
  // Only an instance without a seed draws a new one: a read that fails is
  // answered, never run with another pattern.
  int32_t stored = 0;
  // A run told not to keep the seed, or one without instance information, is treated like a
  // missing key and so draws a new seed.
  const AIErr seedRead = g->keepSeed_f && info ? sAIDictionary->GetIntegerEntry(info, kSeedKey, &stored) : kNoSuchKeyErr;
  if (seedRead == kNoErr)
    g->randSeed = stored;
  else if (seedRead == kNoSuchKeyErr)
    newRandSeed_qvr(&g->randSeed);
  else
    return lastResult = seedRead;
  const AIErr err = fractalizeArtTreeSeeded(local, message->art);
  lastResult = err;
  if (err == kNoErr) {
    // Stored only after a successful run, so a failed one leaves the instance's earlier seed in
    // place. A failure to store becomes the run's answer.
    if (info) lastResult = sAIDictionary->SetIntegerEntry(info, kSeedKey, g->randSeed);
    return lastResult;
  }
  // The user is told and the host gets no error, but lastResult still holds kTooManySegmentsErr.
  if (err == kTooManySegmentsErr) {
    qvr::show_message(kTooManyAnchorsAlert);
    return kNoErr;
  }
  return err;
}

// Ends each setter that stores a value: the preview is redrawn with the same seed, so only the
// changed setting alters the picture. Without a preview the record changes and nothing is drawn.
AIErr FractalizeEffectCtrlr::changed() {
  if (preview_f) return PreviewEffect(1);
  return kNoErr;
}

AIErr FractalizeEffectCtrlr::store(uint8_t& field, unsigned char on) {
  field = on != 0;
  return changed();
}

// The clamped number is also written back through the pointer, so the caller can see the value
// that was really stored.
AIErr FractalizeEffectCtrlr::store(AIReal& field, double* value, RealRange range) {
  *value = std::clamp(*value, range.min, range.max);
  field = AIReal(*value);
  return changed();
}

AIErr FractalizeEffectCtrlr::set_fracGenerator(int16_t index) {
  // The index counts from 0 and the record from 1: index 0 gives generator 1, and -1 is held to 1
  // as well.
  record->generator = std::clamp<int32_t>(index + 1, 1, kFractalGeneratorCount);
  return changed();
}
AIErr FractalizeEffectCtrlr::set_fracLevel(int16_t index) {
  // Index 2 means level 3, as far as the level range allows.
  record->level = std::clamp<int32_t>(index + 1, kFractalLevelRange.min, kFractalLevelRange.max);
  return changed();
}
AIErr FractalizeEffectCtrlr::set_fracUnevenUnit(int16_t unit) {
  record->unevenUnit = unit;
  return changed();
}
AIErr FractalizeEffectCtrlr::set_reverseH_f(unsigned char on) { return store(record->reverseH, on); }
AIErr FractalizeEffectCtrlr::set_reverseV_f(unsigned char on) { return store(record->reverseV, on); }
AIErr FractalizeEffectCtrlr::set_fracUneven_f(unsigned char on) { return store(record->uneven_f, on); }
AIErr FractalizeEffectCtrlr::set_fracUnevenGenerator_f(unsigned char on) { return store(record->unevenGen_f, on); }
AIErr FractalizeEffectCtrlr::set_constantSize_f(unsigned char on) { return store(record->constantSize, on); }
AIErr FractalizeEffectCtrlr::set_fracGenHeight(double* percent) {
  return store(record->genHeight, percent, kFractalGenHeightRange);
}
AIErr FractalizeEffectCtrlr::set_fracDensity(double* perInch) {
  return store(record->density, perInch, kFractalDensityRange);
}
AIErr FractalizeEffectCtrlr::set_fracUneven(double* percent) {
  return store(record->uneven, percent, kFractalUnevenRange);
}
AIErr FractalizeEffectCtrlr::set_gapSpaceRatio(double* percent) {
  return store(record->gapSpaceRatio, percent, kFractalGapRange);
}
AIErr FractalizeEffectCtrlr::set_shiftGapRatio(double* percent) {
  return store(record->shiftGapRatio, percent, kFractalGapRange);
}
// Asks for a preview that does not keep the seed, giving another pattern with the same settings.
// With the preview off nothing happens and the seed stays.
AIErr FractalizeEffectCtrlr::set_newSequence() {
  if (preview_f) return PreviewEffect(0);
  return kNoErr;
}
