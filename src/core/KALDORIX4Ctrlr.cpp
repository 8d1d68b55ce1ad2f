/*
 * Supplies what the feature controllers have in common: the link to the shared preset controller,
 * empty preset handlers to override, and the About and preset windows.
 */
#include "KALDORIX4Ctrlr.h"

#include "KALDORIX4Plugin.h"
#include "PresetCtrlr.h"
#include "ui/AboutDialog.h"
#include "ui/PresetDialog.h"

KALDORIX4Ctrlr::KALDORIX4Ctrlr() : presetCtrlr(gPlugin ? gPlugin->presetCtrlr : nullptr) {}

// The preset controller may already be gone at shutdown.
KALDORIX4Ctrlr::~KALDORIX4Ctrlr() {
  // The plug-in's pointer is compared before presetCtrlr is followed, because the copy kept here
  // may outlive the object.
  if (presetCtrlr && gPlugin && gPlugin->presetCtrlr == presetCtrlr && presetCtrlr->parent == this)
    presetCtrlr->setParent(nullptr);
}

void KALDORIX4Ctrlr::insertUserPresetMenuItems(_PresetName_*, unsigned int) {}

void KALDORIX4Ctrlr::callbackLoadPresetData(short) {}

void KALDORIX4Ctrlr::ShowAbout() { AboutDialog dialog; }

int KALDORIX4Ctrlr::ShowPreset(KALDORIX4Ctrlr* parent) {
  if (presetCtrlr) {
    PresetDialog dialog(presetCtrlr, parent);
  }
  // Without a preset controller no window runs, and the earlier result, 0 at first, is answered
  // again.
  return result;
}
