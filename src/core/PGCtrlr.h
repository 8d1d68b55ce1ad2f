// Base of the live-effect controllers: the chosen effect's view in the shared
// live-effect panel, its flyout menu, presets chosen in the preset window, and
// the selection scan that enables the panel's Apply, Release and Expand
// buttons and reads the selected live object of the effect into the working
// record. The live effects override the operations on the selected objects.
// A derived controller creates its record and view, then calls startupPanel.
#pragma once
#include <cstdint>

#include "AIArt.h"
#include "AIErrors.h"
#include "ErrorFunction.h"
#include "KALDORIX4PanelCtrlr.h"
#include "PanelRanges.h"
#include "framework/UnicodeString.h"

class KALDORIX5_PGViewController;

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
  [[nodiscard]] AIErr updatePGUIItems(short pgIndex, unsigned char forced);
  // While the panel shows: loads the preset chosen in the preset window,
  // refreshes the view and, with live update on, applies it.
  void callbackLoadPresetData(short index) override;

  // Reads the object's stored parameters into the working record.
  [[nodiscard]] virtual AIErr parmsFromPGArt(ArtObject* art);
  [[nodiscard]] virtual AIErr getCurrentValuesInfo(ai::UnicodeString& text);
  // The panel's way to run one of the commands below: the error it answers is
  // shown to the person once, as an error alert.
  void runCommand(AIErr (PGCtrlr::*command)() KX_NODISCARD_MEMBER);
  // With live update on, stores the working record in the selected objects.
  void updateWhenLive();
  // The commands on the selected objects of the effect; each answers the
  // first error, for runCommand to show.
  [[nodiscard]] virtual AIErr applyPG() { return kNoErr; }
  [[nodiscard]] virtual AIErr releasePG() { return kNoErr; }
  [[nodiscard]] virtual AIErr expandPG() { return kNoErr; }
  // Stores the working record into every selected live object of the effect.
  [[nodiscard]] virtual AIErr updatePG() { return kNoErr; }

  _PGButtonState_ buttonState = {};
  // Every change of the working record is applied to the selection at once.
  uint8_t liveUpdate_f = 1;

 protected:
  // A command touches the document from a panel: it runs inside an
  // application context. Answers the command's error.
  [[nodiscard]] static AIErr inAppContext(const ErrorFunction<AIErr()>& command);
  // What every effect's controller does once its working record is filled:
  // links the view to this controller, loads it, keeps it and shows it in
  // the live-effect panel.
  void startupEffectPanel(KALDORIX5_PGViewController* view);
  // Takes the view out of the panel, then keeps the working record as the
  // Last Setting of its preset file, for the effect's next controller.
  void endEffectPanel();

  // The setters' forms. Each clamps the value in place, so that the panel
  // shows what was kept, stores it converted into its field of the working
  // record and, with live update on, stores the record in the selected
  // objects. Percent values become fractions, degrees radians; the ranges
  // are the record's.
  void setPercent(double* value, RealRange range, AIReal& field);
  void setAngle(double* value, RealRange range, AIReal& field);
  void setCount(long& value, IntRange range, int32_t& field);
  // Text with units in the document's ruler units, clamped in points; shown
  // receives the kept value as ruler text. Text that is no length changes
  // nothing and its error is answered.
  [[nodiscard]] AIErr setLength(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown,
                  RealRange points, AIReal& field);
  // Switches and choices are kept as they come.
  void setSwitch(unsigned char value, uint8_t& field);
  void setChoice(short value, int32_t& field);
};
