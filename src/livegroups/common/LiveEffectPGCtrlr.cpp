/*
 * Runs a live effect's panel commands on the selected objects. The commands look up the effect's
 * table row and call the shared walks inside inAppContext; release and expand use one walk and
 * differ by its flag.
 */
#include "LiveEffectPGCtrlr.h"

#include <cstdio>

#include "LiveEffectObjects.h"
#include "core/LiveObjectData.h"

LiveEffectPGCtrlr::LiveEffectPGCtrlr(PGTitleIndex effect, PresetRecordHeader& header, const char* presetFile,
                                     StoreAction storeAction)
    : effect_(effect), storeAction_(storeAction) {
  std::snprintf(header.fileName, sizeof header.fileName, "%s", presetFile);
}

LiveEffectPGCtrlr::~LiveEffectPGCtrlr() { endEffectPanel(); }

void LiveEffectPGCtrlr::showEffect(void* record, KALDORIX5_PGViewController* view) {
  params = record;
  startupEffectPanel(view);
}

AIErr LiveEffectPGCtrlr::parmsFromPGArt(ArtObject* art) { return getPluginArtData(art, params, 0); }

AIErr LiveEffectPGCtrlr::applyPG() {
  return inAppContext([this] {
    // The row is used without a null test, so effect_ must be an index listed in the effect table.
    const LiveEffect& effect = *liveEffectOf(effect_);
    // The release comes first because the apply leaves the effect's own objects alone, so they
    // would keep their old record.
    if (AIErr err = releaseLiveEffect(effect, 0)) return err;
    if (AIErr err = applyLiveEffect(effect)) return err;
    return storeAction_ ? storeAction_(nullptr) : kNoErr;
  });
}

AIErr LiveEffectPGCtrlr::releasePG() {
  return inAppContext([this] { return releaseLiveEffect(*liveEffectOf(effect_), 0); });
}

AIErr LiveEffectPGCtrlr::expandPG() {
  return inAppContext([this] { return releaseLiveEffect(*liveEffectOf(effect_), 1); });
}

AIErr LiveEffectPGCtrlr::updatePG() {
  return inAppContext([this] { return liveUpdateLiveEffect(*liveEffectOf(effect_)); });
}
