// The live 3D path's controller: one working record for the twelve kinds,
// each kind with a preset file of its own; the eleven values through one
// setter by value number, held to the kind's limits; and the button that makes
// the 3D rotate tool the host's current tool. No recorded action.
#pragma once
#include "_3DTFilterParams.h"
#include "core/PGCtrlr.h"

class _3DTransPGCtrlr : public PGCtrlr {
 public:
  // A negative kind becomes Simple Rotation; the record is filled from its
  // kind's file and both which-rotation choices become 1.
  explicit _3DTransPGCtrlr(_3DTFilterParams* record);
  // Keeps the record as the Last Setting of its kind's file.
  ~_3DTransPGCtrlr() override;

  // number: 0..3 common1..common4, 4..6 x0Rot..z0Rot, 7..9 xRot..zRot, 10
  // perspective. Holds the value to the kind's limits, writes it back and
  // stores it as given (degrees, percent). A number outside 0..10 changes nothing.
  [[nodiscard]] AIErr set_value(double* value, short number);
  // Percent held to -4000..4000, stored as a fraction.
  [[nodiscard]] AIErr set_coreOfstRatioH(double* percent);
  [[nodiscard]] AIErr set_coreOfstRatioV(double* percent);
  // In the record and the globals; applied only when update is set.
  void set_whichRot(short which, unsigned char update);
  // The record's kind, its preset file with it.
  void set_whatEffect(long kind);
  // Points the record at the kind's file (reloading its Last Setting when
  // asked, a failure shown and the kind's defaults taken) and rebuilds the
  // panel's preset menu from it.
  void setupPresetMenuOnThePanel(short kind, unsigned char reload);
  // The values shown become the Last Setting of the kind being left (not
  // defaults a failed reading left that nobody changed).
  void storeLastSettingOfByebyeEffect();
  // Releases the selected live 3D paths; whether there were any. A failure is
  // shown to the person, and then there is nothing to wrap again.
  bool checkRelease3DPathPG();
  [[nodiscard]] AIErr select3DPGRotateTool();
  [[nodiscard]] AIErr selectAdobeSelectTool();
  // Turns the panel's rotate-tool button off (the host deselected the tool).
  void resetRotateToolButtonOnThePanel();

  [[nodiscard]] AIErr parmsFromPGArt(ArtObject* art) override;
  [[nodiscard]] AIErr applyPG() override;
  [[nodiscard]] AIErr releasePG() override;
  [[nodiscard]] AIErr expandPG() override;
  [[nodiscard]] AIErr updatePG() override;

  _3DTFilterParams* record() const { return fParams; }

 private:
  _3DTFilterParams* fParams;
};
