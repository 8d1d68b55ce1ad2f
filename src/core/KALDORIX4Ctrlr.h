// The controller bases. Every feature has one controller: it owns its
// parameter record, its view or window controller and its preset commands.
#pragma once
#include "AITypes.h"
#include "PresetNames.h"

namespace appkit {
class Responder;
}
class PresetCtrlr;

class KALDORIX4Ctrlr {
 public:
  KALDORIX4Ctrlr();
  // Lets go of the shared preset controller when it serves this one.
  virtual ~KALDORIX4Ctrlr();
  KALDORIX4Ctrlr(const KALDORIX4Ctrlr&) = delete;
  KALDORIX4Ctrlr& operator=(const KALDORIX4Ctrlr&) = delete;

  // Rebuilds the controller's preset menu from the user preset names of its file.
  virtual void insertUserPresetMenuItems(_PresetName_* names, unsigned int count);
  // Loads user preset index, chosen in the preset window, into the record.
  virtual void callbackLoadPresetData(short index);

  // Runs the About window modally.
  void ShowAbout();
  // Runs the preset window modally for parent (every caller passes itself);
  // answers this controller's result.
  int ShowPreset(KALDORIX4Ctrlr* parent);

  // The panel view controller or the dialog window controller; set by the
  // feature, released with the panel or dialog.
  appkit::Responder* viewController = nullptr;
  PresetCtrlr* presetCtrlr = nullptr;
  // The feature's parameter record, which begins with its PresetRecordHeader.
  void* params = nullptr;
  // The modal result of the last preset window run for this controller.
  int result = 0;
};

// Base of the controllers whose feature shows in a modal dialog with a preset
// popup (the effect filters).
class KALDORIX4DialogCtrlr : public KALDORIX4Ctrlr {
 public:
  // Gives the names to the dialog, which rebuilds its preset popup.
  void insertUserPresetMenuItems(_PresetName_* names, unsigned int count) override;
  virtual void SyncPresetMenu() {}
};
