#include "BorderPGCtrlr.h"

#include <cstdio>

#include "BorderAction.h"
#include "BorderLiveObjects.h"
#include "BorderPGBlock.h"
#include "BorderPGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/LiveObjectData.h"
#include "framework/AppContext.h"
#include "ui/KALDORIX5_BorderPGViewController.h"
#include "ui/PluginBundle.h"

namespace {

constexpr const char* kBorderPresetFile = "KALDORIX4_PST_Border.txt";

// The effect's commands touch the document from a panel: inside a context.
template <typename Command>
AIErr inContext(Command&& command) {
  ai::AppContext context(gPlugin->GetPluginRef());
  command();
  return kNoErr;
}

}  // namespace

BorderPGCtrlr::BorderPGCtrlr(BorderPGParams* record) : fParams(record) {
  std::snprintf(fParams->header.fileName, sizeof fParams->header.fileName, "%s", kBorderPresetFile);
  setupDefaultParms_BorderPG(gPlugin->GetPluginRef(), fParams);
  params = fParams;
  startupEffectPanel(new KALDORIX5_BorderPGViewController(pluginBundle()));
}

BorderPGCtrlr::~BorderPGCtrlr() { endEffectPanel(); }

AIErr BorderPGCtrlr::parmsFromPGArt(ArtObject* art) { return getPluginArtData(art, fParams, 0); }

// Errors of the commands stay here: the panel has nothing to show for them.
AIErr BorderPGCtrlr::applyPG() {
  return inContext([] {
    releaseBorder(0);
    applyBorder();
    storeActionParams_Bor(nullptr);
  });
}

AIErr BorderPGCtrlr::releasePG() {
  return inContext([] { releaseBorder(0); });
}

AIErr BorderPGCtrlr::expandPG() {
  return inContext([] { releaseBorder(1); });
}

AIErr BorderPGCtrlr::updatePG() {
  return inContext([] { liveUpdateBorder(); });
}

void BorderPGCtrlr::set_borderStyle(short style) { setChoice(style, fParams->borderStyle); }

AIErr BorderPGCtrlr::set_brightness(double* percent) {
  return setPercent(percent, kBorderBrightnessRange, fParams->brightness);
}

void BorderPGCtrlr::set_brightnessReverse_f(unsigned char on) { setSwitch(on, fParams->brightnessReverse_f); }

void BorderPGCtrlr::set_stepStyle(short style) { setChoice(style, fParams->stepStyle); }

AIErr BorderPGCtrlr::set_step(long& count) { return setCount(count, kBorderStepRange, fParams->step); }

void BorderPGCtrlr::set_autoStrokeStyle_f(unsigned char on) { setSwitch(on, fParams->autoStrokeStyle_f); }

AIErr BorderPGCtrlr::set_offset(double* percent) { return setPercent(percent, kBorderOffsetRange, fParams->offset); }

AIErr BorderPGCtrlr::set_angle(double* degrees) { return setAngle(degrees, kBorderAngleRange, fParams->angle); }

void BorderPGCtrlr::set_shadow_f(unsigned char on) { setSwitch(on, fParams->shadow_f); }

AIErr BorderPGCtrlr::set_shadow(double* percent) { return setPercent(percent, kBorderShadowRange, fParams->shadow); }

AIErr BorderPGCtrlr::set_shadowOffset(const ai::UnicodeString& text, unsigned int precision,
                                      ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kBorderShadowOffsetRange, fParams->shadowOffset);
}

AIErr BorderPGCtrlr::set_shadowAngle(double* degrees) {
  return setAngle(degrees, kBorderAngleRange, fParams->shadowAngle);
}

PGCtrlr* makeBorderPGCtrlr(void* record) { return new BorderPGCtrlr(static_cast<BorderPGParams*>(record)); }
