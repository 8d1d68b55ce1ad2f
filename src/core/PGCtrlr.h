// Base of the live-effect controllers: the chosen effect's view in the shared
// live-effect panel.
#pragma once
#include "KALDORIX4PanelCtrlr.h"

class PGCtrlr : public KALDORIX4PanelCtrlr {
 public:
  // Tells the view to reload its controls (a SendParamsReason).
  void sendParamsToUI(long reason);
  // Scans the selection for the panel's buttons and reads the selected live
  // object of the effect (a PGTitleIndex) into the working record.
  AIErr updatePGUIItems(short pgIndex, unsigned char forced);
};
