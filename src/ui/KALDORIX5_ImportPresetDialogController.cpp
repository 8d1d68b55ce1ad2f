#include "KALDORIX5_ImportPresetDialogController.h"

#include <cstring>

#include "AIErrors.h"
#include "appkit/Application.h"
#include "core/PresetCtrlr.h"
#include "framework/Suites.h"

namespace {

constexpr const char* kNameColumn = "MainCell";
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
  tableContents_.reset();
  table->setDataSource(this);
  table->setAllowsMultipleSelection(true);
  _PresetName_* names = nullptr;
  unsigned int count = 0;
  if (fPreset->getNameFromImportPresetFile(&names, count) == kNoErr) sendNameList(names, static_cast<int>(count));
  if (names) sAIBlockAlloc->DisposeBlock(names);
}

void KALDORIX5_ImportPresetDialogController::sendNameList(const _PresetName_* names, int count) {
  tableContents_.emplace();
  for (int k = 0; names && k < count; ++k)
    tableContents_->emplace_back(names[k].name, strnlen(names[k].name, sizeof names[k].name));
  table->reloadData();
}

long KALDORIX5_ImportPresetDialogController::numberOfRows(appkit::TableView&) {
  return tableContents_ ? static_cast<long>(tableContents_->size()) : 0;
}

std::optional<std::string> KALDORIX5_ImportPresetDialogController::objectValue(appkit::TableView&,
                                                                               const appkit::TableColumn& column,
                                                                               long row) {
  if (column.identifier != kNameColumn) {
    appkit::log("Unhandled table column identifier " + column.identifier);
    return std::nullopt;
  }
  if (!tableContents_ || row < 0 || row >= static_cast<long>(tableContents_->size())) return std::nullopt;
  return (*tableContents_)[static_cast<size_t>(row)];
}

void KALDORIX5_ImportPresetDialogController::okBtnAction(appkit::Object*) {
  std::vector<short> indices;
  for (long row = 0; row < numberOfRows(*table); ++row)
    if (table->isRowSelected(row)) indices.push_back(static_cast<short>(row));
  letGoOfTable();
  fPreset->importPresetToFile(indices.data(), static_cast<short>(indices.size()));
  appkit::Application::shared().stopModalWithCode(kOK);
}

void KALDORIX5_ImportPresetDialogController::cancelBtnAction(appkit::Object*) {
  letGoOfTable();
  appkit::Application::shared().stopModalWithCode(kCancel);
}

void KALDORIX5_ImportPresetDialogController::letGoOfTable() {
  if (!table) return;
  table->setDelegate(nullptr);
  table->setDataSource(nullptr);
}
