// Runs the preset window modally for the preset controller and the parent it
// serves, and keeps the window's modal code in the parent's result.
#pragma once

class PresetCtrlr;
class KALDORIX4Ctrlr;

class PresetDialog {
 public:
  PresetDialog(PresetCtrlr* presets, KALDORIX4Ctrlr* parent);
  virtual ~PresetDialog() = default;
  PresetDialog(const PresetDialog&) = delete;
  PresetDialog& operator=(const PresetDialog&) = delete;
};
