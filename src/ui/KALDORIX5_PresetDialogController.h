// The preset window: lists the user presets of the parent's preset file and
// turns New, Remove, Import, Export, Option-click (rename and overwrite), a
// double-click (load) and dragging a row (reorder) into calls of the shared
// preset controller, refreshing its list (and the parent's preset menu) after
// every change. Row k is user preset k of the file. Runs modally.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "TvLmKdX5TableView.h"
#include "appkit/Button.h"
#include "appkit/TextField.h"
#include "appkit/WindowController.h"
#include "core/PresetNames.h"

class PresetCtrlr;

class KALDORIX5_PresetDialogController : public appkit::WindowController,
                                         public appkit::TableViewDataSource,
                                         public appkit::TableViewDelegate,
                                         public TvLmKdX5TableViewDelegate {
 public:
  explicit KALDORIX5_PresetDialogController(const appkit::Bundle* bundle);
  ~KALDORIX5_PresetDialogController() override;

  // Replaces the rows, clears the selection and disables Export and Remove.
  void sendNameList(const _PresetName_* names, int count);
  // Refreshes the parent's menu and the rows; the name and index are not used.
  void updatePresetName(const char* name, long index);

  long numberOfRows(appkit::TableView& table) override;
  std::optional<std::string> objectValue(appkit::TableView& table, const appkit::TableColumn& column,
                                         long row) override;
  // Export and Remove are usable exactly while rows are selected.
  appkit::IndexSet selectionIndexesForProposedSelection(appkit::TableView& table,
                                                        const appkit::IndexSet& proposed) override;
  bool writeRows(appkit::TableView& table, const appkit::IndexSet& rows, appkit::Pasteboard& pasteboard) override;
  // Only rows dragged from this window's own table are taken, dropped above a row.
  appkit::DragOperation validateDrop(appkit::TableView& table, const appkit::DraggingInfo& info, long row,
                                     appkit::DropOperation operation) override;
  // Moves the first dragged preset above the drop row.
  bool acceptDrop(appkit::TableView& table, const appkit::DraggingInfo& info, long row,
                  appkit::DropOperation operation) override;
  // Renames and overwrites the selected preset.
  void tableViewDidOptionClick(appkit::TableView* table) override;

  void newBtnAction(appkit::Object* sender);
  void removeBtnAction(appkit::Object* sender);
  void exportBtnAction(appkit::Object* sender);
  void importBtnAction(appkit::Object* sender);
  void closeBtnAction(appkit::Object* sender);
  // Loads the double-clicked preset; the window stays open.
  void doubleAction(appkit::Object* sender);

  void setPresetCtrlr(PresetCtrlr* presets) { fPreset = presets; }
  // The rows; nothing until the first list arrives.
  const std::optional<std::vector<std::string>>& tableContents() const { return tableContents_; }
  TvLmKdX5TableView* table() const { return table_; }

 protected:
  void windowDidLoad() override;

 private:
  // The selected rows in ascending order, at most the number of presets a file lists.
  std::vector<short> selectedIndices() const;
  // The dragged rows, when they come from this window's table and name its rows.
  std::optional<appkit::IndexSet> ownDraggedRows(appkit::TableView& table, const appkit::DraggingInfo& info);
  void refresh(bool menu);
  void enableSelectionButtons(bool enabled);

  PresetCtrlr* fPreset = nullptr;
  std::optional<std::vector<std::string>> tableContents_;
  TvLmKdX5TableView* table_ = nullptr;
  appkit::Button* newBtn = nullptr;
  appkit::Button* removeBtn = nullptr;
  appkit::Button* importBtn = nullptr;
  appkit::Button* exportBtn = nullptr;
  appkit::Button* closeBtn = nullptr;
  appkit::TextField* tips = nullptr;
};

// The nib "PresetDialogController_US".
void addPresetDialogControllerNib(appkit::Bundle& bundle);
