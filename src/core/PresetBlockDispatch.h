// Which feature writes and reads the blocks of a record: the record's preset
// file name chooses, through one table. Each feature fills its row with its
// block writer and reader; a row left empty, like a name no row has, writes no
// text and reads nothing.
#pragma once
#include <span>

#include "PresetFileNames.h"
#include "PresetIndex.h"

struct PresetBlockFunctions {
  PresetFileIndex file;
  // Writes the record as one block, its preset name in the header line.
  void (*write)(char* text, void* record);
  // Parses a block into the record; index is the block's PresetIndex.
  void (*read)(char* text, void* record, PresetIndex index);
};

// The features' table: one row per preset file that a feature reads and writes.
std::span<const PresetBlockFunctions> presetBlockTable();

// The row for a record (which begins with its PresetRecordHeader), or null.
// A name of the live 3D path's files counts only when it is the file of the
// record's own kind.
const PresetBlockFunctions* findPresetBlockFunctions(const void* record);

// Writes the record's block into text (kBlockDataSize bytes); false, with text
// empty, when no feature writes the record's file.
bool setPresetBlockData(char* text, void* record);
// Reads text into the record through its feature's reader; false when none reads it.
bool getPresetBlockData(char* text, void* record, PresetIndex index);

// Tests look the rows up in a table of their own; an empty table puts the
// features' table back.
void usePresetBlockTable(std::span<const PresetBlockFunctions> table);
