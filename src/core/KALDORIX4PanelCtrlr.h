// Base of the controllers shown in one of the plug-in's three host panels (the
// tool, live-effect and help panels).
#pragma once
#include "AIErrors.h"
#include "KALDORIX4Ctrlr.h"

class KALDORIX4PanelCtrlr : public KALDORIX4Ctrlr {
 public:
  // Whether the host shows the panel; without a panel 0 and the flag untouched.
  AIErr IsShownPanel(unsigned char& shown);
  // Shows or hides the panel; without a panel 0.
  AIErr showPanel(unsigned char show);
  // Enables or disables the flyout's preset items and minimises the panel when
  // they are disabled.
  void enablePresetMenuItems_and_changeMinimaize(unsigned char enable);

  AIPanelRef panel = nullptr;
  AIPanelFlyoutMenuRef flyout = nullptr;
};

// Whether the controller exists and the host reports its panel shown.
inline bool panelShown(KALDORIX4PanelCtrlr* controller) {
  unsigned char shown = 0;
  return controller && controller->IsShownPanel(shown) == kNoErr && shown;
}
