// The live-effect controller base: what the live-effect panels rely on. The
// live effects override the four operations on the selected live objects.
#pragma once
#include <cstdint>

#include "AIErrors.h"
#include "KALDORIX4Ctrlr.h"

// Which of the panel's Expand, Release and Apply buttons are usable.
struct _PGButtonState_ {
  uint8_t expand_f;
  uint8_t release_f;
  uint8_t apply_f;
};

class PGCtrlr : public KALDORIX4PanelCtrlr {
 public:
  virtual AIErr applyPG() { return kNoErr; }
  virtual AIErr releasePG() { return kNoErr; }
  virtual AIErr expandPG() { return kNoErr; }
  // Stores the working record into every selected live object of the effect.
  virtual AIErr updatePG() { return kNoErr; }

  _PGButtonState_ buttonState = {};
  // Every change of the working record is applied to the selection at once.
  uint8_t liveUpdate_f = 1;
};
