// The controller bases. Panel and dialog behaviour is added by the features
// that show panels and dialogs.
#pragma once
#include "AITypes.h"

class KALDORIX4Ctrlr {
 public:
  virtual ~KALDORIX4Ctrlr() = default;
};

// Base of the controllers that run a modal dialog (the effect filters).
class KALDORIX4DialogCtrlr : public KALDORIX4Ctrlr {};

// Base of the controllers shown in one of the plug-in's three host panels.
class KALDORIX4PanelCtrlr : public KALDORIX4Ctrlr {
 public:
  AIPanelRef panel = nullptr;
  AIPanelFlyoutMenuRef flyout = nullptr;
};
