// The one preset controller, shared by every feature: every preset command of
// the user passes through it (loading from a flyout, a popup or the preset
// window; refreshing a preset menu; New, Update, Remove, reorder, Import and
// Export in the preset window). Before each command the caller sets the
// controller served (the parent), whose record names the preset file. The
// file work is the preset store's; the prompts, questions and messages are
// this controller's. Made at start-up, destroyed at shutdown.
#pragma once
#include "AITypes.h"
#include "PresetImportExport.h"
#include "PresetIndex.h"
#include "PresetNames.h"

class KALDORIX4Ctrlr;
class KALDORIX5_PresetDialogController;

// A name the preset window hands over holds at most this many bytes and its terminator.
inline constexpr size_t kPresetNameBufferSize = 1032;
// No file holds more user presets than the import check and the name lists allow.
inline constexpr short kMaxUserPresets = 1024;

class PresetCtrlr {
 public:
  void setParent(KALDORIX4Ctrlr* ctrlr) { parent = ctrlr; }

  // Reads the block of index from the record's preset file into the record;
  // "Preset File Error!" on failure.
  [[nodiscard]] AIErr LoadPresetData(short index, void* record);
  // Lists the parent's preset names into the preset window's table and into
  // the parent's preset menu, as the flags ask.
  void updateTheParentMenu_and_thePresetPanelTable(unsigned char menu, unsigned char table);
  // The names of fileName in the user settings folder, or else of path.
  [[nodiscard]] AIErr _setupPresetListEntry(const char* fileName, const char* path, _PresetName_** names, unsigned int& count);

  // The parent loads user preset index (a double-click in the preset window).
  void _loadPresetData(short index);
  // Appends the parent's settings under a name the user gives, proposing
  // "Preset #" and count + 1; the name given goes back into name
  // (kPresetNameBufferSize bytes).
  [[nodiscard]] AIErr _addPresetData(char* name, short count);
  // Replaces user preset index by the parent's settings under a name the user
  // gives, proposing name; the name given goes back into name.
  [[nodiscard]] AIErr _updatePresetData(char* name, short index);
  // Drops the listed user presets once the user agrees.
  [[nodiscard]] AIErr _deletePresetData(const short* indices, short count);
  [[nodiscard]] AIErr _reorderPresetData(short from, short to);
  // Appends the listed user presets to the same-named file of a folder the user
  // chooses. Errors are reported here.
  [[nodiscard]] AIErr _exportPresetToFile(const short* indices, short count);
  // Asks for a folder, checks its same-named file and runs the import window:
  // 0 after OK, kCancelledByUserErr after Cancel, -1 when the own file is full.
  int _importPresetFromFile();
  // The import window's OK: appends those user presets of the source file.
  [[nodiscard]] AIErr importPresetToFile(const short* indices, short count);
  // The user preset names of the import's source file.
  [[nodiscard]] AIErr getNameFromImportPresetFile(_PresetName_** names, unsigned int& count);

  // The preset window while it runs; set and cleared by the window's wrapper.
  KALDORIX5_PresetDialogController* presetDialog = nullptr;
  KALDORIX4Ctrlr* parent = nullptr;
  ImportFileSpecs importSpecs = {};

 private:
  // The parent's record, or null.
  void* record() const;
  [[nodiscard]] AIErr askForName(const char* message, char* name);
};
