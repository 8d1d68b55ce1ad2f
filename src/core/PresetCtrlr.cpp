/*
 * Carries out preset commands on the parent's record by combining prompts, calls to the preset
 * store and error messages. Most commands return early without a record, ask the user where
 * needed, call the store and report its failure. An import spans several calls:
 * _importPresetFromFile fills importSpecs and opens the dialog, and the name listing and the final
 * copy then read importSpecs. The file name and preset name are taken from the header at the start
 * of the record, so the parent must be set first.
 */
#include "PresetCtrlr.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "ErrorReport.h"
#include "KALDORIX4Ctrlr.h"
#include "KALDORIX4Globals.h"
#include "KALDORIX4Plugin.h"
#include "PresetData.h"
#include "PresetErrors.h"
#include "PresetFile.h"
#include "PresetFolders.h"
#include "PresetRecordHeader.h"
#include "TextEncodings.h"
#include "framework/AppContext.h"
#include "framework/Suites.h"
#include "ui/ImportPresetDialog.h"
#include "ui/KALDORIX5_PresetDialogController.h"

namespace {

constexpr const char* kPromptTitle = "KALDORIX5";
constexpr const char* kPromptLabel = "Name:";
constexpr const char* kAddMessage = "The current settings will be saved under the following name.";
constexpr const char* kUpdateMessage = "The selected preset will be updated under the following name.";
constexpr const char* kDeleteQuestion = "The selected preset will be deleted.";
constexpr const char* kPresetsFull = "The maximum number is exceeded.";
constexpr const char* kSomeNotImported = "Some are not able to be imported.";
constexpr int32_t kNameCharacters = 255;
// A UTF-8 character takes up to 4 bytes, so 255 characters need 4 * 255 + 1 = 1021 bytes with the
// terminator.
constexpr size_t kPromptTextSize = 4 * kNameCharacters + 1;

SPPluginRef pluginRef() { return gPlugin ? gPlugin->GetPluginRef() : nullptr; }

void copyName(char* to, const char* from) { std::snprintf(to, kPresetNameBufferSize, "%s", from); }

// Lets a unique_ptr return a name list through the host's block allocator, which delete or free
// must not replace.
struct BlockFree {
  void operator()(_PresetName_* names) const {
    if (names) ignoreError(sAIBlockAlloc->DisposeBlock(names), DropReason::nobodyToAnswer);
  }
};
using NameList = std::unique_ptr<_PresetName_, BlockFree>;

}  // namespace

void* PresetCtrlr::record() const { return parent ? parent->params : nullptr; }

// A controller without a record (the 3D rotate tool's) has nothing to load.
AIErr PresetCtrlr::LoadPresetData(short index, void* record) {
  if (!record) return kBadParameterErr;
  ai::AppContext context(pluginRef());
  const AIErr err = readPresetData(pluginRef(), record, index);
  if (err) reportPresetFileError(err);
  return err;
}

// A fileName takes precedence over path. With neither, the outputs stay at null and 0 and the
// result is kNoErr, so a caller sees an empty list and not a failure.
AIErr PresetCtrlr::_setupPresetListEntry(const char* fileName, const char* path, _PresetName_** names,
                                         unsigned int& count) {
  *names = nullptr;
  count = 0;
  ai::FilePath file;
  if (fileName)
    getPresetFileSpec(pluginRef(), fileName, file);
  else if (path)
    file = ai::FilePath(path);
  else
    return kNoErr;
  return listPresetNames(file, names, count);
}

// While presets are disabled, or for a controller without a record, there is
// nothing to list.
void PresetCtrlr::updateTheParentMenu_and_thePresetPanelTable(unsigned char menu, unsigned char table) {
  if (!parent || (!menu && !table)) return;
  _PresetName_* listed = nullptr;
  unsigned int count = 0;
  // When there is nothing to list, the code still goes on with a null list and count 0, so the
  // table and menu are refreshed as empty and do not keep old names.
  if (AIErr err = record() && g->presetsEnabled ? _setupPresetListEntry(header(record()).fileName, nullptr, &listed, count)
                                                : kNoErr) {
    reportPresetFileError(err);
    count = 0;
  }
  // Takes ownership even after an error, so a list that was handed out before the failure is still
  // disposed of. Both consumers below borrow it, and it is freed on return.
  NameList names(listed);
  if (table && presetDialog) presetDialog->sendNameList(names.get(), static_cast<int>(count));
  if (menu) parent->insertUserPresetMenuItems(names.get(), count);
}

void PresetCtrlr::_loadPresetData(short index) {
  if (parent) parent->callbackLoadPresetData(index);
}

// The text entered, cut to a preset name's bytes without a broken last
// character, becomes the record's preset name.
AIErr PresetCtrlr::askForName(const char* message, char* name) {
  char text[kPromptTextSize];
  const AIErr err =
      sAITextPrompt->PromptForText(kPromptTitle, message, kPromptLabel, name, kNameCharacters, text, sizeof text);
  // The host's own cancel code is translated, so that callers have a single code to test for a
  // cancel. The record's name is untouched on this path.
  if (err == kCanceledErr) return kCancelledByUserErr;
  if (err) return err;
  // One byte is held back for the terminator, and the cut falls on a character boundary: if a
  // 3-byte character would end one byte past the limit, all three bytes are dropped.
  const size_t length = utf8_prefix_length(text, sizeof header(record()).presetName - 1);
  char* presetName = header(record()).presetName;
  std::memcpy(presetName, text, length);
  presetName[length] = '\0';
  return kNoErr;
}

AIErr PresetCtrlr::_addPresetData(char* name, short count) {
  if (!record()) return kNoErr;
  char proposed[kPresetNameBufferSize];
  // With count 4 the proposal is "Preset #5". Nothing checks here whether that name is already in
  // use.
  std::snprintf(proposed, sizeof proposed, "Preset #%d", count + 1);
  if (AIErr err = askForName(kAddMessage, proposed)) return err;
  if (AIErr err = writePresetData(pluginRef(), record())) {
    reportPresetFileError(err);
    return err;
  }
  // Copied back from the record, not from the prompt, so the caller shows the name as it was cut
  // to fit. After a cancel or a failed write, name stays as it was.
  copyName(name, header(record()).presetName);
  return kNoErr;
}

AIErr PresetCtrlr::_updatePresetData(char* name, short index) {
  if (!record()) return kNoErr;
  // Here name is both the proposal and the output. The entered name goes into the record before
  // the store call, because the store is given only the record and the index.
  if (AIErr err = askForName(kUpdateMessage, name)) return err;
  if (AIErr err = updatePresetData(pluginRef(), record(), index)) {
    reportPresetFileError(err);
    return err;
  }
  copyName(name, header(record()).presetName);
  return kNoErr;
}

AIErr PresetCtrlr::_deletePresetData(const short* indices, short count) {
  if (!record()) return kNoErr;
  ASBoolean yes = false;
  if (AIErr err = sAIUser->YesNoAlert(kDeleteQuestion, &yes)) return err;
  // A refusal gets its own code, so that the caller does not take the presets for deleted.
  if (!yes) return kCancelledByUserErr;
  const AIErr err = deletePresetData(pluginRef(), record(), indices, count);
  if (err) reportPresetFileError(err);
  return err;
}

AIErr PresetCtrlr::_reorderPresetData(short from, short to) {
  if (from == to || !record()) return kNoErr;
  // The store call takes the destination first, the reverse of this method's own order.
  const AIErr err = reorderPresetData(pluginRef(), record(), to, from);
  if (err) reportPresetFileError(err);
  return err;
}

AIErr PresetCtrlr::_exportPresetToFile(const short* indices, short count) {
  if (!record()) return kNoErr;
  const char* fileName = header(record()).fileName;
  ai::FilePath target;
  if (AIErr err = selectImportExportFile(pluginRef(), target, fileName, false)) return err;
  std::string refusal;
  const AIErr err = exportPresetData(pluginRef(), target, fileName, indices, count, &refusal);
  // Called after success as well, with kNoErr and whatever refusal then holds.
  reportPresetError(err, refusal);
  return err;
}

int PresetCtrlr::_importPresetFromFile() {
  if (!record()) return kNoErr;
  const char* fileName = header(record()).fileName;
  ai::FilePath own;
  getPresetFileSpec(pluginRef(), fileName, own);
  unsigned int listed = 0;
  // A null list with capacity 0 asks only for the number of presets.
  if (AIErr err = pickupPresetName(own, nullptr, 0, listed)) return err;
  // With 1000 presets listed, 1024 - 1000 leaves 24 places. The result is at most 1024, so the
  // cast to short below loses nothing.
  const int freeCount = kMaxUserPresets - static_cast<int>(listed);
  if (freeCount <= 0) {
    qvr::show_message(kPresetsFull);
    return -1;
  }
  ai::FilePath source;
  if (AIErr err = selectImportExportFile(pluginRef(), source, fileName, true)) return err;
  // Must succeed before the dialog opens, since the dialog's calls back into this controller
  // depend on importSpecs.
  if (AIErr err = preProcess_importPresetData(importSpecs, source, fileName, static_cast<short>(freeCount))) {
    qvr::report_error(err);
    return err;
  }
  int modalResult = 0;
  { ImportPresetDialog dialog(this, &modalResult); }
  return modalResult == 0 ? kNoErr : kCancelledByUserErr;
}

AIErr PresetCtrlr::importPresetToFile(const short* indices, short count) {
  // With importMax 24 and 30 presets chosen, the user is told and the first 24 indices are
  // imported; the rest are left out.
  if (count > importSpecs.importMax) {
    qvr::show_message(kSomeNotImported);
    count = importSpecs.importMax;
  }
  return importPresetData(importSpecs, indices, count);
}

AIErr PresetCtrlr::getNameFromImportPresetFile(_PresetName_** names, unsigned int& count) {
  // The null file name makes the listing use the import source's path instead of the user's
  // settings folder.
  const AIErr err = _setupPresetListEntry(nullptr, importSpecs.src, names, count);
  if (err) reportPresetFileError(err);
  return err;
}
