// Base of the tool controllers: the selected tool's view in the shared tool
// panel, its flyout menu (default settings, user presets, the preset window,
// About), presets chosen in the preset window, the value text drawn beside a
// dragging tool, and the warning about trace copies. A derived controller
// creates its record and view, then calls startupPanel.
#pragma once
#include "KALDORIX4PanelCtrlr.h"
#include "framework/UnicodeString.h"

class ToolCtrlr : public KALDORIX4PanelCtrlr {
 public:
  // Takes the tool panel and its flyout, created on first use.
  ToolCtrlr();
  // Releases the view; the shared panel stays.
  ~ToolCtrlr() override;

  // Titles the panel after the current tool, fills the flyout's presets,
  // serves the flyout, attaches the view (its height less heightTrim) and
  // shows the panel. Without a view controller nothing happens.
  void startupPanel(double heightTrim);
  // Tells the view to reload its controls (a SendParamsReason).
  void sendParamsToUI(long reason);
  // While the panel shows: loads the preset chosen in the preset window into
  // the record and refreshes the view.
  void callbackLoadPresetData(short index) override;
  // The current drag value, which the annotator draws beside the drag point;
  // empty here.
  [[nodiscard]] virtual AIErr getCurrentValuesInfo(ai::UnicodeString& text);

  // Shown whenever a tool's trace switch is turned on.
  static void traceAlert();
};
