// Base of the tool controllers: the selected tool's view in the shared tool panel.
#pragma once
#include "KALDORIX4PanelCtrlr.h"
#include "framework/UnicodeString.h"

class ToolCtrlr : public KALDORIX4PanelCtrlr {
 public:
  // Tells the view to reload its controls (a SendParamsReason).
  void sendParamsToUI(long reason);
  // The current drag value, which the annotator draws beside the drag point;
  // empty here.
  virtual AIErr getCurrentValuesInfo(ai::UnicodeString& text);
};
