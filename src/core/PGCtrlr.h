// Base of the live-effect controllers: the chosen effect's view in the shared
// live-effect panel, its flyout menu, presets chosen in the preset window, and
// the selection scan that enables the panel's Apply, Release and Expand
// buttons and reads the selected live object of the effect into the working
// record. The live effects override the operations on the selected objects.
// A derived controller creates its record and view, then calls startupPanel.
#pragma once
#include <cstdint>

#include "AIErrors.h"
#include "KALDORIX4PanelCtrlr.h"
#include "framework/UnicodeString.h"

// Which of the panel's Expand, Release and Apply buttons are usable.
struct _PGButtonState_ {
  uint8_t expand_f;
  uint8_t release_f;
  uint8_t apply_f;
};

class PGCtrlr : public KALDORIX4PanelCtrlr {
 public:
  // Takes the live-effect panel and its flyout, created on first use.
  PGCtrlr();
  // Releases the view; the shared panel stays.
  ~PGCtrlr() override;

  // Titles the panel after the current effect, fills the flyout's presets,
  // serves the flyout, attaches the view (its height less heightTrim) and
  // shows the panel. Without a view controller nothing happens.
  void startupPanel(double heightTrim);
  // Tells the view to reload its controls (a SendParamsReason).
  void sendParamsToUI(long reason);
  // Scans the selection for the panel's buttons and reads the selected live
  // object of the effect (a PGTitleIndex) into the working record; the view is
  // refreshed when forced or when such an object was found.
  AIErr updatePGUIItems(short pgIndex, unsigned char forced);
  // While the panel shows: loads the preset chosen in the preset window,
  // refreshes the view and, with live update on, applies it.
  void callbackLoadPresetData(short index) override;

  // Reads the object's stored parameters into the working record.
  virtual AIErr parmsFromPGArt(AIArtHandle art);
  virtual AIErr getCurrentValuesInfo(ai::UnicodeString& text);
  virtual AIErr applyPG() { return kNoErr; }
  virtual AIErr releasePG() { return kNoErr; }
  virtual AIErr expandPG() { return kNoErr; }
  // Stores the working record into every selected live object of the effect.
  virtual AIErr updatePG() { return kNoErr; }

  _PGButtonState_ buttonState = {};
  // Every change of the working record is applied to the selection at once.
  uint8_t liveUpdate_f = 1;
};
