// The help controller: the help page in the shared help panel.
#pragma once
#include "KALDORIX4PanelCtrlr.h"

class HelpCtrlr : public KALDORIX4PanelCtrlr {};
