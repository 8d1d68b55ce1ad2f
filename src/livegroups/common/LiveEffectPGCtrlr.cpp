#include "LiveEffectPGCtrlr.h"

#include <cstdio>

#include "LiveEffectObjects.h"
#include "core/KALDORIX4Plugin.h"
#include "core/LiveObjectData.h"
#include "framework/AppContext.h"

namespace {

// The effect's commands touch the document from a panel: inside a context.
template <typename Command>
AIErr inContext(Command&& command) {
  ai::AppContext context(gPlugin->GetPluginRef());
  command();
  return kNoErr;
}

}  // namespace

LiveEffectPGCtrlr::LiveEffectPGCtrlr(PGTitleIndex effect, PresetRecordHeader& header, const char* presetFile,
                                     StoreAction storeAction)
    : effect_(effect), storeAction_(storeAction) {
  std::snprintf(header.fileName, sizeof header.fileName, "%s", presetFile);
}

LiveEffectPGCtrlr::~LiveEffectPGCtrlr() { endEffectPanel(); }

void LiveEffectPGCtrlr::startupEffect(void* record, KALDORIX5_PGViewController* view) {
  params = record;
  startupEffectPanel(view);
}

AIErr LiveEffectPGCtrlr::parmsFromPGArt(ArtObject* art) { return getPluginArtData(art, params, 0); }

AIErr LiveEffectPGCtrlr::applyPG() {
  return inContext([this] {
    const LiveEffect& effect = *liveEffectOf(effect_);
    releaseLiveEffect(effect, 0);
    applyLiveEffect(effect);
    if (storeAction_) storeAction_(nullptr);
  });
}

AIErr LiveEffectPGCtrlr::releasePG() {
  return inContext([this] { releaseLiveEffect(*liveEffectOf(effect_), 0); });
}

AIErr LiveEffectPGCtrlr::expandPG() {
  return inContext([this] { releaseLiveEffect(*liveEffectOf(effect_), 1); });
}

AIErr LiveEffectPGCtrlr::updatePG() {
  return inContext([this] { liveUpdateLiveEffect(*liveEffectOf(effect_)); });
}
