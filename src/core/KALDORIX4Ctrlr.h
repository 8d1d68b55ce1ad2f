// The controller bases. Panel and dialog behaviour is added by the features
// that show panels and dialogs.
#pragma once

class KALDORIX4Ctrlr {
 public:
  virtual ~KALDORIX4Ctrlr() = default;
};

// Base of the controllers that run a modal dialog (the effect filters).
class KALDORIX4DialogCtrlr : public KALDORIX4Ctrlr {};
