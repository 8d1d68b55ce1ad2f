// One preset file: a header line (an optional UTF-8 byte-order mark, a banner, TAB,
// the file's own name, CR), then the blocks: 0 "Default Setting", 1 "Last
// Setting", then one per user preset. Every operation opens, reads or writes and
// closes the file; the only state kept is the globals' presetFileEncoding.
#pragma once
#include <cstddef>

#include "AITypes.h"
#include "PresetIndex.h"
#include "framework/FilePath.h"

// Files of the current banner are UTF-8; those of the older one Shift-JIS.
inline constexpr char kPresetFileBanner[] = "<KALDORIX5 Preset File : Parameter Blocks : UTF-8 Text : Version 5.0>";
inline constexpr char kOlderPresetFileBanner[] =
    "<KALDORIX4 Preset File : Parameter Blocks : Shift-JIS : Version 4.60>";
inline constexpr size_t kPresetFileBannerLength = 69;
static_assert(sizeof kPresetFileBanner == kPresetFileBannerLength + 1);
static_assert(sizeof kOlderPresetFileBanner == kPresetFileBannerLength + 1);

// The names of blocks 0 and 1.
inline constexpr const char* kDefaultSettingName = "Default Setting";
inline constexpr const char* kLastSettingName = "Last Setting";

// A buffer that carries one block read from a file.
inline constexpr size_t kPresetBlockBufferSize = 32769;
// The name list of pickupPresetName: up to 1024 names of 255 bytes, each with its separator.
inline constexpr size_t kPresetNameListSize = 263169;
inline constexpr unsigned int kMaxListedPresets = 1024;
// A file name in a header line is cut to this.
inline constexpr size_t kPresetFileNameLength = 255;

// The banner check. Sets the globals' presetFileEncoding (1 UTF-8, 17
// Shift-JIS; 17 too for a banner read but not recognised). 0, '!oPn', or -1
// for an unknown banner or a file too short to hold one.
[[nodiscard]] AIErr checkPresetFile(const ai::FilePath& path);

// The banner check, then the layout: a header of one line, then no block, or
// first "Default Setting" and "Last Setting", each so named and holding one
// setting's lines (no tag twice). A file of another layout (one whose marker
// was damaged, so that every block would be taken for the one before, or a
// user preset merged into the block before it) fails with -1.
[[nodiscard]] AIErr checkPresetFileBlocks(const ai::FilePath& path);

// Copies the block of index, from its "$" TAB up to the next block, into text
// (kPresetBlockBufferSize bytes). A block too long for it is cut after its last
// whole line that fits. '!eOF' when the file has no such block; -1, text
// empty, for a Default or Last Setting block holding more than one setting's
// lines (a user preset merged into it by a damaged marker), as for a file
// whose banner is damaged.
[[nodiscard]] AIErr readBlockData(const ai::FilePath& path, char* text, PresetIndex index);
// As readBlockData, but a block too long for the buffer is refused with -1
// instead of cut: for moving and copying blocks, which must not lose lines.
[[nodiscard]] AIErr readWholeBlockData(const ai::FilePath& path, char* text, PresetIndex index);

// 0 when the file holds the block of index, '!eOF' when it does not.
[[nodiscard]] AIErr findBlockData(const ai::FilePath& path, PresetIndex index);

// The names of the user presets, each cut to 255 bytes without TAB and NUL bytes and
// followed by a TAB but the last, into list (capacity bytes, or null for the
// count alone). count is the number of user presets, at most 1024, and the list
// holds exactly that many names.
[[nodiscard]] AIErr pickupPresetName(const ai::FilePath& path, char* list, size_t capacity, unsigned int& count);

// The file's own name from its header line (name holds kPresetFileNameLength + 1
// bytes); empty when the line has no TAB.
[[nodiscard]] AIErr getInnerPresetFileName(const ai::FilePath& path, char* name);
