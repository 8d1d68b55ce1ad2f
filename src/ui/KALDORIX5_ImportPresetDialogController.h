// The import window: lists the user presets of the file chosen for import;
// OK copies the selected ones into the feature's own file through the shared
// preset controller, Cancel copies nothing. Row k is user preset k of the
// source file. Runs modally on top of the preset window.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "appkit/Button.h"
#include "appkit/TableView.h"
#include "appkit/WindowController.h"
#include "core/PresetNames.h"

class PresetCtrlr;

class KALDORIX5_ImportPresetDialogController : public appkit::WindowController, public appkit::TableViewDataSource {
 public:
  explicit KALDORIX5_ImportPresetDialogController(const appkit::Bundle* bundle);
  ~KALDORIX5_ImportPresetDialogController() override;

  void sendNameList(const _PresetName_* names, int count);
  long numberOfRows(appkit::TableView& table) override;
  std::optional<std::string> objectValue(appkit::TableView& table, const appkit::TableColumn& column,
                                         long row) override;
  // Imports the selected presets and ends the window with 0.
  void okBtnAction(appkit::Object* sender);
  // Ends the window with 1.
  void cancelBtnAction(appkit::Object* sender);

  void setFPreset(PresetCtrlr* presets) { fPreset = presets; }
  const std::optional<std::vector<std::string>>& tableContents() const { return tableContents_; }

 protected:
  void windowDidLoad() override;

 private:
  void letGoOfTable();

  PresetCtrlr* fPreset = nullptr;
  std::optional<std::vector<std::string>> tableContents_;
  appkit::TableView* table = nullptr;
  appkit::Button* okBtn = nullptr;
  appkit::Button* cancelBtn = nullptr;
};

// The nib "ImportPresetDialogController_US".
void addImportPresetDialogControllerNib(appkit::Bundle& bundle);
