/*
 * Edits the user presets through the shared PresetCtrlr and shows them as table rows that arrive
 * through sendNameList. Most actions call the controller first and refresh only when it answers
 * kNoErr; acceptDrop instead moves the row on screen first and refreshes in either case. A drag
 * carries row indexes: writeRows archives them on the pasteboard, and validateDrop and acceptDrop
 * read them back through ownDraggedRows. setPresetCtrlr has to be called before the window loads,
 * because windowDidLoad already uses the controller.
 */
#include "KALDORIX5_PresetDialogController.h"

#include <algorithm>
#include <cstring>

#include "appkit/Application.h"
#include "core/KALDORIX4PanelCtrlr.h"
#include "core/PresetCtrlr.h"
#include "core/TextEncodings.h"
#include "framework/Suites.h"

namespace {

// The table registers for this type, writeRows stores under it and ownDraggedRows reads it, so all
// three have to use the same one.
constexpr const char* kDragType = "NSString";
constexpr const char* kTitleSuffix = " Preset";
constexpr size_t kTitleLimit = 255;

}  // namespace

KALDORIX5_PresetDialogController::KALDORIX5_PresetDialogController(const appkit::Bundle* bundle)
    : WindowController("PresetDialogController_US", bundle) {
  addOutlet("table", table_);
  addOutlet("newBtn", newBtn);
  addOutlet("removeBtn", removeBtn);
  addOutlet("importBtn", importBtn);
  addOutlet("exportBtn", exportBtn);
  addOutlet("closeBtn", closeBtn);
  addOutlet("tips", tips);
  addAction("newBtnAction:", &KALDORIX5_PresetDialogController::newBtnAction);
  addAction("removeBtnAction:", &KALDORIX5_PresetDialogController::removeBtnAction);
  addAction("exportBtnAction:", &KALDORIX5_PresetDialogController::exportBtnAction);
  addAction("importBtnAction:", &KALDORIX5_PresetDialogController::importBtnAction);
  addAction("closeBtnAction:", &KALDORIX5_PresetDialogController::closeBtnAction);
  addAction("doubleAction:", &KALDORIX5_PresetDialogController::doubleAction);
}

// The table may outlive this controller, so its pointers back are cleared. table_ is still null
// when the nib was never loaded.
KALDORIX5_PresetDialogController::~KALDORIX5_PresetDialogController() {
  if (table_) {
    table_->setDelegate(nullptr);
    table_->setDataSource(nullptr);
  }
}

void KALDORIX5_PresetDialogController::windowDidLoad() {
  tableContents_.clear();
  table_->setDelegate(this);
  table_->setDataSource(this);
  table_->setTarget(this);
  table_->setDoubleAction("doubleAction:");
  table_->setAllowsMultipleSelection(true);
  table_->registerForDraggedTypes({kDragType});
  // With a parent of another type, or no panel title, the window keeps the title from its nib.
  if (auto* panelParent = dynamic_cast<KALDORIX4PanelCtrlr*>(fPreset->parent)) {
    const char* title = nullptr;
    if (panelParent->panel && !sAIPanel->GetTitle(panelParent->panel, &title) && title) {
      std::string text = std::string(title) + kTitleSuffix;
      // The limit counts the suffix too: a 252-byte ASCII title keeps only " Pr" of it. The cut
      // falls at a character boundary.
      text.resize(utf8_prefix_length(text, kTitleLimit));
      window()->setTitle(text);
    }
  }
  // Asked for last, when the table already has its data source. The parent's menu is left alone,
  // as opening the window changes no preset.
  fPreset->updateTheParentMenu_and_thePresetPanelTable(false, true);
}

void KALDORIX5_PresetDialogController::sendNameList(const _PresetName_* names, int count) {
  tableContents_.fill(names, count);
  table_->reloadData();
  // The same row numbers may name other presets in the new list, so no selection is carried over.
  table_->deselectAll();
  enableSelectionButtons(false);
}

void KALDORIX5_PresetDialogController::updatePresetName(const char*, long) { refresh(true); }

long KALDORIX5_PresetDialogController::numberOfRows(appkit::TableView&) { return tableContents_.count(); }

std::optional<std::string> KALDORIX5_PresetDialogController::objectValue(appkit::TableView&,
                                                                         const appkit::TableColumn& column, long row) {
  return tableContents_.value(column, row);
}

// Accepts the proposed selection unchanged; the call serves only to switch the two buttons along
// with it.
appkit::IndexSet KALDORIX5_PresetDialogController::selectionIndexesForProposedSelection(
    appkit::TableView&, const appkit::IndexSet& proposed) {
  enableSelectionButtons(!proposed.empty());
  return proposed;
}

bool KALDORIX5_PresetDialogController::writeRows(appkit::TableView&, const appkit::IndexSet& rows,
                                                 appkit::Pasteboard& pasteboard) {
  pasteboard.declareTypes({kDragType});
  pasteboard.setData(appkit::archiveIndexSet(rows), kDragType);
  return true;
}

std::optional<appkit::IndexSet> KALDORIX5_PresetDialogController::ownDraggedRows(appkit::TableView& table,
                                                                                 const appkit::DraggingInfo& info) {
  // Row indexes mean something only in the table they came from, so a drag from another table is
  // refused even if it has the right type.
  if (info.source != &table || &table != table_) return std::nullopt;
  std::optional<std::string> data = info.pasteboard.dataForType(kDragType);
  std::optional<appkit::IndexSet> rows = data ? appkit::unarchiveIndexSet(*data) : std::nullopt;
  // The set is ordered, so testing its last index bounds them all: {1, 4} is refused in a table of
  // 4 rows.
  if (!rows || rows->empty() || *rows->rbegin() >= numberOfRows(table)) return std::nullopt;
  return rows;
}

appkit::DragOperation KALDORIX5_PresetDialogController::validateDrop(appkit::TableView& table,
                                                                     const appkit::DraggingInfo& info, long row,
                                                                     appkit::DropOperation) {
  // A row equal to the row count is allowed and means a drop below the last row.
  if (row < 0 || row > numberOfRows(table) || !ownDraggedRows(table, info)) return appkit::DragOperation::none;
  // Turns a drop onto a row into one above it, so a preset lands between rows and replaces none.
  table.setDropRow(row, appkit::DropOperation::above);
  return appkit::DragOperation::move;
}

// The rows move at once; when the file could not be rewritten they are read
// back from the file, so that every row stays at its preset's index.
bool KALDORIX5_PresetDialogController::acceptDrop(appkit::TableView& table, const appkit::DraggingInfo& info, long row,
                                                  appkit::DropOperation) {
  std::optional<appkit::IndexSet> rows = ownDraggedRows(table, info);
  if (!rows || row < 0 || row > numberOfRows(table)) return false;
  const long from = *rows->begin();
  // Dropped above itself, the row stays where it is and the file is not touched.
  if (from == row) return false;
  std::vector<std::string>& contents = *tableContents_.rows();
  // A copy, because the insert below may move the strings to new storage.
  const std::string moved = contents[static_cast<size_t>(from)];
  contents.insert(contents.begin() + row, moved);
  // The insert shifts the original by one when it lies below the drop row. In A B C D, from 3 to
  // row 1 gives A D B C D and erases index 4; from 0 to row 3 gives B C A D after erasing index 0.
  contents.erase(contents.begin() + (from < row ? from : from + 1));
  // The final index once the original is gone: moving down from 0 to drop row 3 ends at 2, moving
  // up from 3 to drop row 1 ends at 1.
  const long to = from < row ? row - 1 : row;
  table.noteNumberOfRowsChanged();
  table.reloadData();
  const AIErr err = fPreset->_reorderPresetData(static_cast<short>(from), static_cast<short>(to));
  // The parent's menu is refreshed only if the reorder succeeded, the rows in both cases.
  refresh(err == kNoErr);
  return true;
}

void KALDORIX5_PresetDialogController::tableViewDidOptionClick(appkit::TableView*) {
  const long row = table_->selectedRow();
  if (row < 0 || row >= tableContents_.count()) return;
  char name[kPresetNameBufferSize];
  const std::string& shown = (*tableContents_.rows())[static_cast<size_t>(row)];
  // Leaves one byte of the buffer for the terminator.
  const size_t length = utf8_prefix_length(shown, sizeof name - 1);
  std::memcpy(name, shown.data(), length);
  name[length] = '\0';
  if (fPreset->_updatePresetData(name, static_cast<short>(row)) == kNoErr) updatePresetName(name, row);
}

void KALDORIX5_PresetDialogController::newBtnAction(appkit::Object*) {
  char name[kPresetNameBufferSize] = {};
  // The row count is the first free index, so with 3 rows the new preset becomes number 3. The
  // name is handed over empty.
  if (fPreset->_addPresetData(name, static_cast<short>(numberOfRows(*table_))) == kNoErr) refresh(true);
}

void KALDORIX5_PresetDialogController::removeBtnAction(appkit::Object*) {
  const std::vector<short> indices = selectedIndices();
  if (indices.empty()) return;
  if (fPreset->_deletePresetData(indices.data(), static_cast<short>(indices.size())) == kNoErr) refresh(true);
}

void KALDORIX5_PresetDialogController::exportBtnAction(appkit::Object*) {
  const std::vector<short> indices = selectedIndices();
  if (indices.empty()) return;
  // Exporting changes no preset, so nothing is refreshed, and a failure has already been reported.
  ignoreError(fPreset->_exportPresetToFile(indices.data(), static_cast<short>(indices.size())), DropReason::reportedAlready);
}

void KALDORIX5_PresetDialogController::importBtnAction(appkit::Object*) {
  if (fPreset->_importPresetFromFile() == kNoErr) refresh(true);
}

void KALDORIX5_PresetDialogController::closeBtnAction(appkit::Object*) {
  // Detached before the modal session ends, so the table asks nothing more of this controller
  // while the window closes.
  table_->setDelegate(nullptr);
  table_->setDataSource(nullptr);
  appkit::Application::shared().stopModalWithCode(0);
}

void KALDORIX5_PresetDialogController::doubleAction(appkit::Object*) {
  // The clicked row is negative when the double-click hit no row, for example the header.
  if (table_->clickedRow() >= 0) fPreset->_loadPresetData(static_cast<short>(table_->clickedRow()));
}

std::vector<short> KALDORIX5_PresetDialogController::selectedIndices() const {
  std::vector<short> indices;
  for (long row : table_->selectedRowIndexes()) {
    // Rows beyond the limit are left out without a message.
    if (indices.size() == static_cast<size_t>(kMaxUserPresets)) break;
    indices.push_back(static_cast<short>(row));
  }
  return indices;
}

void KALDORIX5_PresetDialogController::refresh(bool menu) {
  fPreset->updateTheParentMenu_and_thePresetPanelTable(menu, true);
}

void KALDORIX5_PresetDialogController::enableSelectionButtons(bool enabled) {
  if (exportBtn) exportBtn->setEnabled(enabled);
  if (removeBtn) removeBtn->setEnabled(enabled);
}
