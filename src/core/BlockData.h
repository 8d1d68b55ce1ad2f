// The text form of a parameter record, alike in preset files and inside live
// objects: a header line of "$", TAB, the preset name, CR; then one line per
// field of a tag, TAB, the value, CR. Readers also take LF, and CR LF, as a line end.
#pragma once
#include <cstddef>
#include <cstdint>

// The value type of one line, passed with an untyped pointer to the field.
// The reals of codes 8, 12 and 13 are AIReal (single precision in the CS6
// build); the text is the same in every build.
enum TagValueType : int16_t {
  kTagLong = 0,                 // int64_t
  kTagShort = 1,                // int16_t
  kTagText = 2,                 // NUL-terminated text
  kTagConvertedText = 3,        // read only: UTF-8 in the block, Shift-JIS in the field (kLongTextSize bytes)
  kTagPascalText = 4,           // a length byte, then at most 255 bytes (256 bytes in all)
  kTagConvertedPascalText = 5,  // read only: UTF-8 in the block, length-prefixed Shift-JIS in the field
  kTagBool = 6,                 // one byte
  kTagFloat = 7,                // float
  kTagDouble = 8,               // AIReal
  kTagFixed = 9,                // 16.16 fixed point in an int32_t
  kTagUnsignedLong = 10,        // uint64_t
  kTagInt = 11,                 // int32_t
  kTagPoint = 12,               // AIRealPoint
  kTagColor = 13,               // AIColor
};

// A block never grows past this many bytes, its terminator included; every
// buffer that carries one holds at least as much.
constexpr size_t kBlockDataSize = 32768;
// A value read back is cut to fit this many bytes with its terminator; a code 2
// field holds as much unless its size is given.
constexpr size_t kBlockValueSize = 512;
// A code 3 field holds this many bytes and its terminator.
constexpr size_t kLongTextSize = 131072;
// A preset name in a header line is cut to this many bytes.
constexpr size_t kPresetNameLength = 255;

// Starts the block afresh with its header line. The name is cut to
// kPresetNameLength bytes, and a TAB, CR or LF in it, or a leading "$", becomes a
// space, so that no name can end the line or begin another block.
void setHeader_toBlockData(char* text, const char* presetName);

// Appends the line of one field. A line that would not fit the block, a value
// that does not fit kBlockValueSize, and the read-only codes add nothing. Text
// values have TAB, CR and LF replaced by spaces.
void setTagValue_toBlockData(char* text, const char* tag, short type, const void* field);

// Parses the value of the first line with this tag into the field; 1 when the
// tag was found, 0 (the field untouched) when not. Only the block the text
// starts with is searched. A value that does not parse completely, or a real
// that is not finite, leaves the field untouched; integers out of the field's
// range are clamped to it. textFieldSize bounds a code 2 field.
unsigned char getTagValue_fromBlockData(const char* text, const char* tag, short type, void* field,
                                        size_t textFieldSize = kBlockValueSize);
