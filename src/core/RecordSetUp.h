// A feature's record filled from its preset file as its controller is made:
// the file's "Last Setting" over the built-in defaults, or a new file of them.
#pragma once
#include "AITypes.h"
#include "PresetData.h"
#include "PresetErrors.h"

// The plug-in a set-up reads the preset file for; null outside a started plug-in.
SPPluginRef setUpPluginRef();

// Fills the record through the feature's set-up, which leaves it at the
// feature's built-in defaults when it fails. A controller being made has
// nobody to answer: the failure is shown once, as every preset store failure
// is, and the feature goes on with its defaults, which do not replace the
// stored Last Setting unless the person changes them. Whether it was filled.
template <class Record>
bool setUpRecord(AIErr (*setUp)(SPPluginRef plugin, Record* record), Record* record) {
  const AIErr err = setUp(setUpPluginRef(), record);
  noteLastSettingRead(record, !err);
  reportPresetFileError(err);
  return !err;
}
