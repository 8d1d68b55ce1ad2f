// The parameter record a live object keeps: its block text, with an empty
// preset name, as the object's data bytes (data version 1.0). The globals'
// pgObjectIndex names the effect whose block writer and reader are used.
#pragma once
#include <span>

#include "AIArt.h"
#include "PresetIndex.h"

// What a live object's data answers when it cannot be read: a version other
// than 1.0, or text that does not fit the reader's buffer.
constexpr AIErr kLiveObjectDataErr = kx_fourcc("GRP?");
constexpr AIReal kLiveObjectDataVersion = 1;

// One effect's block functions for live objects, by PGTitleIndex.
struct LiveObjectBlockFunctions {
  // Writes the record as one block with an empty preset name.
  void (*write)(char* text, void* record);
  // Parses a block into the record; mode goes to the readers that take one
  // (Explosion, Galaxy, Tiling and the symbol path), 0 being their full mode.
  void (*read)(char* text, void* record, PresetIndex index, unsigned char mode);
};

// The effects' table, a row per PGTitleIndex; each effect fills its own. A row
// left empty, like an index outside the table, writes an empty text and reads
// nothing.
std::span<const LiveObjectBlockFunctions> liveObjectBlockTable();
// Tests use a table of their own; an empty one puts the effects' table back.
void useLiveObjectBlockTable(std::span<const LiveObjectBlockFunctions> table);

[[nodiscard]] AIErr setPluginArtData(ArtObject* object, void* record);
// Text of 32768 bytes or more does not fit the buffer it is read into: it is
// refused with kLiveObjectDataErr and the record is left as it was.
[[nodiscard]] AIErr getPluginArtData(ArtObject* object, void* record, unsigned char mode);
