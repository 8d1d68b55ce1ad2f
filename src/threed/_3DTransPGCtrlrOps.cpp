// The controller's set-up, setters and commands (the panel's button reset,
// which the host's tool routing reaches, is in _3DTransPGCtrlr.cpp).
#include <algorithm>

#include "_3DTFilterBlock.h"
#include "_3DTKindTables.h"
#include "_3DTransObject.h"
#include "_3DTransPGCtrlr.h"
#include "core/ErrorReport.h"
#include "core/KALDORIX4Globals.h"
#include "core/KALDORIX4Plugin.h"
#include "core/LiveObjectData.h"
#include "core/PresetCtrlr.h"
#include "core/PresetData.h"
#include "core/RecordSetUp.h"
#include "framework/Suites.h"
#include "ui/KALDORIX5_3DTransPGViewController.h"
#include "ui/PluginBundle.h"

namespace {

constexpr double kCorePercentLimit = k3DCoreRatioLimit * 100;

SPPluginRef pluginRef() { return gPlugin ? gPlugin->GetPluginRef() : nullptr; }

}  // namespace

_3DTransPGCtrlr::_3DTransPGCtrlr(_3DTFilterParams* record) : fParams(record) {
  // A negative kind (none chosen yet) is Simple Rotation.
  setKind_3DT(fParams, fParams->whatEffect);
  setUpRecord(setupDefaultParms_3DTFilter, fParams);
  params = fParams;
  // The rotation choice the kind uses: Simple Rotation has no shape between
  // two rotations, and an object stored with the shape on would have the
  // rotate tool turn a rotation it never applies.
  fParams->whichRot = fParams->whatEffect != k3DSimpleRotation;
  g->whichRot = fParams->whichRot;
  startupEffectPanel(new KALDORIX5_3DTransPGViewController(pluginBundle()));
}

_3DTransPGCtrlr::~_3DTransPGCtrlr() { endEffectPanel(); }

AIErr _3DTransPGCtrlr::set_value(double* value, short number) {
  if (number < 0 || number >= k3DValueCount) return kNoErr;
  const int16_t kind = kindIndex_3DT(fParams->whatEffect);
  *value = std::clamp(*value, _3DValueMin[kind][number], _3DValueMax[kind][number]);
  *valueField_3DT(*fParams, number) = AIReal(*value);
  updateWhenLive();
  return kNoErr;
}

AIErr _3DTransPGCtrlr::set_coreOfstRatioH(double* percent) {
  *percent = std::clamp(*percent, -kCorePercentLimit, kCorePercentLimit);
  fParams->coreOfstRatioH = AIReal(*percent / 100);
  updateWhenLive();
  return kNoErr;
}

AIErr _3DTransPGCtrlr::set_coreOfstRatioV(double* percent) {
  *percent = std::clamp(*percent, -kCorePercentLimit, kCorePercentLimit);
  fParams->coreOfstRatioV = AIReal(*percent / 100);
  updateWhenLive();
  return kNoErr;
}

void _3DTransPGCtrlr::set_whichRot(short which, unsigned char update) {
  fParams->whichRot = which;
  g->whichRot = which;
  if (update) updateWhenLive();
}

void _3DTransPGCtrlr::set_whatEffect(long kind) { setKind_3DT(fParams, static_cast<int16_t>(kind)); }

// A kind whose file could not be read has no presets to list: its failure
// was shown once, and listing them would show it again.
void _3DTransPGCtrlr::setupPresetMenuOnThePanel(short kind, unsigned char reload) {
  setKind_3DT(fParams, kind);
  const bool filled = !reload || setUpRecord(setupDefaultParms_3DTFilter, fParams);
  params = fParams;
  if (!filled)
    insertUserPresetMenuItems(nullptr, 0);
  else if (presetCtrlr) {
    presetCtrlr->setParent(this);
    presetCtrlr->updateTheParentMenu_and_thePresetPanelTable(1, 0);
  }
}

void _3DTransPGCtrlr::storeLastSettingOfByebyeEffect() { keepLastSetting(pluginRef(), fParams); }

bool _3DTransPGCtrlr::checkRelease3DPathPG() {
  unsigned char released = 0;
  const AIErr err = inAppContext([&released] { return release3DTrans(0, &released); });
  qvr::report_error(err);
  return !err && released != 0;
}

AIErr _3DTransPGCtrlr::select3DPGRotateTool() {
  AIToolHandle current = nullptr;
  if (AIErr err = sAITool->GetSelectedTool(&current)) return err;
  if (current == g->toolHandles[kTool3DRotate]) return kNoErr;
  g->selectingTool_f = 1;
  const AIErr err = sAITool->SetSelectedTool(g->toolHandles[kTool3DRotate]);
  g->selectingTool_f = 0;
  return err;
}

AIErr _3DTransPGCtrlr::selectAdobeSelectTool() { return kNoErr; }

// The values shown are kept before the object's take their place.
AIErr _3DTransPGCtrlr::parmsFromPGArt(ArtObject* art) {
  keepLastSetting(pluginRef(), fParams);
  return getPluginArtData(art, fParams, 0);
}

AIErr _3DTransPGCtrlr::applyPG() {
  return inAppContext([] {
    if (AIErr err = release3DTrans(0, nullptr)) return err;
    return apply3DTrans();
  });
}

AIErr _3DTransPGCtrlr::releasePG() {
  return inAppContext([] { return release3DTrans(0, nullptr); });
}

AIErr _3DTransPGCtrlr::expandPG() {
  return inAppContext([] { return release3DTrans(1, nullptr); });
}

AIErr _3DTransPGCtrlr::updatePG() {
  return inAppContext([] { return liveUpdate3DTrans(0); });
}
