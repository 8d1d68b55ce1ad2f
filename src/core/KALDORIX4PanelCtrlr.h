// Base of the controllers shown in one of the plug-in's three host panels (the
// tool, live-effect and help panels), with the panel's flyout menu and its
// user-preset items. The panels belong to the plug-in object; a controller
// only uses its family's panel.
#pragma once
#include "AIErrors.h"
#include "AIPanel.h"
#include "KALDORIX4Ctrlr.h"

namespace appkit {
class ViewController;
}

class KALDORIX4PanelCtrlr : public KALDORIX4Ctrlr {
 public:
  // Whether the host shows the panel; without a panel 0 and the flag untouched.
  [[nodiscard]] AIErr IsShownPanel(unsigned char& shown);
  // Shows or hides the panel; without a panel 0.
  [[nodiscard]] AIErr showPanel(unsigned char show);
  // The user presets between the flyout's second and third separators, as
  // items 7, 8, ... in list order.
  void insertUserPresetMenuItems(_PresetName_* names, unsigned int count) override;
  // Enables or disables every flyout item but About, and minimises the panel
  // when they are disabled.
  void enablePresetMenuItems_and_changeMinimaize(unsigned char enable);
  // Takes the view out of the panel and releases the view controller.
  void endPanel();

  AIPanelRef panel = nullptr;
  AIPanelFlyoutMenuRef flyout = nullptr;
  AISize panelSize = {};
  AISize viewSize = {};

 protected:
  // The view controller as a panel's; null as well when the host made no
  // panel, whose failure was said once already, so nothing is set up in it.
  appkit::ViewController* panelViewController() const;
  // The panel view: titles the panel, fills the flyout's preset items, puts
  // the view in, sizes the panel to it less heightTrim and shows it.
  void startupSharedPanel(const char* title, double heightTrim);
};

// What an item of a tool or live-effect panel's flyout asks of the controller
// it serves: the preset window, the About window, or a preset loaded through
// load (the PresetIndex of Default Settings or of a user preset). Nothing
// without a controller.
void serveFlyoutItem(KALDORIX4PanelCtrlr* served, uint32_t itemID, void (*load)(short index));

// Whether the controller exists and the host reports its panel shown; a host
// that cannot say is shown as an error, the panel taken for hidden.
bool panelShown(KALDORIX4PanelCtrlr* controller);
