/*
 * Lets the user pick presets to import from a list in a modal window. On loading, the names are
 * fetched from the preset controller into tableContents_, which then answers the table's questions
 * about rows and cells. OK turns the selected rows into preset indices and passes them on; both
 * buttons detach the table and end the modal run with their own code. The preset controller must
 * be set before the window loads, since it is used without a test.
 */
#include "KALDORIX5_ImportPresetDialogController.h"

#include "AIErrors.h"
#include "appkit/Application.h"
#include "core/PresetCtrlr.h"
#include "core/PresetErrors.h"
#include "framework/Suites.h"

namespace {

constexpr long kOK = 0;
constexpr long kCancel = 1;

}  // namespace

KALDORIX5_ImportPresetDialogController::KALDORIX5_ImportPresetDialogController(const appkit::Bundle* bundle)
    : WindowController("ImportPresetDialogController_US", bundle) {
  addOutlet("table", table);
  addOutlet("okBtn", okBtn);
  addOutlet("cancelBtn", cancelBtn);
  addAction("okBtnAction:", &KALDORIX5_ImportPresetDialogController::okBtnAction);
  addAction("cancelBtnAction:", &KALDORIX5_ImportPresetDialogController::cancelBtnAction);
}

KALDORIX5_ImportPresetDialogController::~KALDORIX5_ImportPresetDialogController() { letGoOfTable(); }

// A list that cannot be read leaves the table empty ("Preset File Error!" was shown).
void KALDORIX5_ImportPresetDialogController::windowDidLoad() {
  tableContents_.clear();
  table->setDataSource(this);
  table->setAllowsMultipleSelection(true);
  _PresetName_* names = nullptr;
  unsigned int count = 0;
  if (fPreset->getNameFromImportPresetFile(&names, count) == kNoErr) sendNameList(names, static_cast<int>(count));
  // The block is released even when reading failed after it was allocated; names starts as null,
  // so an untouched pointer is not passed on.
  if (names) ignoreError(sAIBlockAlloc->DisposeBlock(names), DropReason::nobodyToAnswer);
}

void KALDORIX5_ImportPresetDialogController::sendNameList(const _PresetName_* names, int count) {
  // The contents are filled before the reload, because the table then asks numberOfRows and
  // objectValue for them.
  tableContents_.fill(names, count);
  table->reloadData();
}

long KALDORIX5_ImportPresetDialogController::numberOfRows(appkit::TableView&) { return tableContents_.count(); }

std::optional<std::string> KALDORIX5_ImportPresetDialogController::objectValue(appkit::TableView&,
                                                                               const appkit::TableColumn& column,
                                                                               long row) {
  return tableContents_.value(column, row);
}

void KALDORIX5_ImportPresetDialogController::okBtnAction(appkit::Object*) {
  std::vector<short> indices;
  // Scanning upwards yields ascending indices: with rows 3 and 0 selected the list is 0, 3. With
  // nothing selected the import is called with a count of 0.
  for (long row = 0; row < numberOfRows(*table); ++row)
    if (table->isRowSelected(row)) indices.push_back(static_cast<short>(row));
  letGoOfTable();
  // Appended in row order: one missing from the file ends the import, those
  // appended before it kept. The window refreshes all the same.
  reportPresetFileError(fPreset->importPresetToFile(indices.data(), static_cast<short>(indices.size())));
  // Reached after a failed import as well, so code 0 says that OK was pressed, not that each
  // preset arrived.
  appkit::Application::shared().stopModalWithCode(kOK);
}

void KALDORIX5_ImportPresetDialogController::cancelBtnAction(appkit::Object*) {
  letGoOfTable();
  appkit::Application::shared().stopModalWithCode(kCancel);
}

// Runs from a button and again from the destructor; the second pass only sets the same nulls.
void KALDORIX5_ImportPresetDialogController::letGoOfTable() {
  if (!table) return;
  table->setDelegate(nullptr);
  table->setDataSource(nullptr);
}
