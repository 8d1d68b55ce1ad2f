// Runs the import window modally for the preset controller's import in
// progress; result gets 0 after OK and 1 after Cancel.
#pragma once
#include <memory>

class PresetCtrlr;
class KALDORIX5_ImportPresetDialogController;

class ImportPresetDialog {
 public:
  ImportPresetDialog(PresetCtrlr* presets, int* result);
  virtual ~ImportPresetDialog();
  ImportPresetDialog(const ImportPresetDialog&) = delete;
  ImportPresetDialog& operator=(const ImportPresetDialog&) = delete;

 private:
  std::unique_ptr<KALDORIX5_ImportPresetDialogController> controller_;
};
