#include "KALDORIX4PanelCtrlr.h"

// The host panels come with the shared panels; until then a controller has no
// panel.
AIErr KALDORIX4PanelCtrlr::IsShownPanel(unsigned char&) { return kNoErr; }
AIErr KALDORIX4PanelCtrlr::showPanel(unsigned char) { return kNoErr; }
void KALDORIX4PanelCtrlr::enablePresetMenuItems_and_changeMinimaize(unsigned char) {}
