#pragma once

// Begins every parameter record: which preset file the record belongs to, and
// the name of the block being written.
struct PresetRecordHeader {
  char fileName[256];
  char presetName[256];
};

// The header of a parameter record given as the untyped pointer the preset store takes.
inline PresetRecordHeader& header(void* record) { return *static_cast<PresetRecordHeader*>(record); }
