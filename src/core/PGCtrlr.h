// Base of the live-effect controllers: the chosen effect's view in the shared
// live-effect panel. The live effects override the four operations on the
// selected live objects.
#pragma once
#include <cstdint>

#include "AIErrors.h"
#include "KALDORIX4PanelCtrlr.h"

// Which of the panel's Expand, Release and Apply buttons are usable.
struct _PGButtonState_ {
  uint8_t expand_f;
  uint8_t release_f;
  uint8_t apply_f;
};

class PGCtrlr : public KALDORIX4PanelCtrlr {
 public:
  // Tells the view to reload its controls (a SendParamsReason).
  void sendParamsToUI(long reason);
  // Scans the selection for the panel's buttons and reads the selected live
  // object of the effect (a PGTitleIndex) into the working record.
  AIErr updatePGUIItems(short pgIndex, unsigned char forced);

  virtual AIErr applyPG() { return kNoErr; }
  virtual AIErr releasePG() { return kNoErr; }
  virtual AIErr expandPG() { return kNoErr; }
  // Stores the working record into every selected live object of the effect.
  virtual AIErr updatePG() { return kNoErr; }

  _PGButtonState_ buttonState = {};
  // Every change of the working record is applied to the selection at once.
  uint8_t liveUpdate_f = 1;
};
