// Runs the Fractalize dialog modally for its controller, whose result it sets
// (1 cancelled, 0 accepted); the controller's dialogOpen_f flag is set while
// the wrapper lives.
#pragma once

class FractalizeEffectCtrlr;

class FractalizeDialog {
 public:
  explicit FractalizeDialog(FractalizeEffectCtrlr* controller);
  virtual ~FractalizeDialog();
  FractalizeDialog(const FractalizeDialog&) = delete;
  FractalizeDialog& operator=(const FractalizeDialog&) = delete;
};
