/*
 * Turns a Fractalize record into the tagged text of a preset block and back, and fills the working
 * record at start-up. Integers travel inside packed 64-bit numbers, while reals and switches have
 * tags of their own. Values read from text and the built-in defaults both end in the same range
 * check, so a damaged preset cannot put an out-of-range number into the record. The preset header
 * and the generator survive a return to the defaults.
 */
#include "FractalizeBlock.h"

#include <cmath>
#include <cstdint>

#include "FractalFilterParams.h"
#include "FractalizeLimits.h"
#include "core/BlockData.h"
#include "core/KALDORIX4Globals.h"
#include "core/cQVRUIUtils.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

constexpr FractalFilterParams kFractalizeDefaults = {
    .header = {},
    .generator = 1,
    .reverseH = 0,
    .reverseV = 0,
    .reserved1 = {},
    .genHeight = 100,
    .level = 1,
    .reserved2 = {},
    .density = 5,
    .uneven_f = 0,
    .uneven = 0,
    .unevenGen_f = 1,
    .unevenUnit = 0,
    .reserved3 = 0,
    .constantSize = 0,
    .gapSpaceRatio = 0,
    .shiftGapRatio = 0,
    .randSeed = 0,
};

// The generator takes the low 32 bits, reverseH starts at bit 32 and reverseV at bit 40. Generator
// 3 with only reverseH on gives 3 + 4294967296 = 4294967299. The cast to uint32_t comes first so
// that a negative number cannot spread its sign over the switches.
uint64_t packA(const FractalFilterParams& r) {
  return uint64_t(uint32_t(r.generator)) | uint64_t(r.reverseH) << 32 | uint64_t(r.reverseV) << 40;
}
uint64_t packC(const FractalFilterParams& r) { return uint64_t(uint32_t(r.level)); }
// constantSize starts at bit 40, leaving bits 32 to 39 zero: unit 0 with the switch on gives
// 1099511627776.
uint64_t packF(const FractalFilterParams& r) {
  return uint64_t(uint32_t(r.unevenUnit)) | uint64_t(r.constantSize) << 40;
}
// Drops the upper half, so 4294967299 gives back generator 3.
int32_t low32(uint64_t packed) { return static_cast<int32_t>(static_cast<uint32_t>(packed & 0xFFFFFFFFu)); }

void writePacked(char* text, const char* tag, uint64_t value) {
  setTagValue_toBlockData(text, tag, kTagUnsignedLong, &value);
}

// A packed tag sets only its low 32-bit field; the switches beside it are read
// again from their own tags.
void readPacked(const char* text, const char* tag, int32_t& field) {
  uint64_t value = 0;
  if (getTagValue_fromBlockData(text, tag, kTagUnsignedLong, &value)) field = low32(value);
}

uint8_t readSwitch(const char* text, const char* tag) {
  uint8_t value = 0;
  return getTagValue_fromBlockData(text, tag, kTagBool, &value) ? uint8_t(value != 0) : uint8_t(0);
}

void readReal(const char* text, const char* tag, AIReal& field) { getTagValue_fromBlockData(text, tag, kTagDouble, &field); }

}  // namespace

// The header, generator and seed are saved around the whole-record assignment. The record must
// therefore be initialised before the call; a zeroed one has generator 0, which the range check
// turns into 1.
void setFractalDefaults(FractalFilterParams& record) {
  const PresetRecordHeader header = record.header;
  const int32_t generator = record.generator;
  const int32_t seed = record.randSeed;
  record = kFractalizeDefaults;
  record.header = header;
  record.generator = generator;
  record.randSeed = seed;
  holdFractalToRanges(record);
}

void holdFractalToRanges(FractalFilterParams& r) {
  // An unknown generator falls back to 1 instead of the nearest row, since neighbouring generators
  // are different shapes; a level is simply clamped.
  if (r.generator < 1 || r.generator > kFractalGeneratorCount) r.generator = kFractalizeDefaults.generator;
  clampToRange(r.level, kFractalLevelRange);
  auto hold = [](AIReal& value, RealRange range, AIReal fallback) {
    // NaN compares false with both bounds and would pass through a clamp, so non-finite values
    // take the default first.
    if (!std::isfinite(double(value))) value = fallback;
    clampToRange(value, range);
  };
  hold(r.genHeight, kFractalGenHeightRange, kFractalizeDefaults.genHeight);
  hold(r.density, kFractalDensityRange, kFractalizeDefaults.density);
  hold(r.uneven, kFractalUnevenRange, kFractalizeDefaults.uneven);
  hold(r.gapSpaceRatio, kFractalGapRange, kFractalizeDefaults.gapSpaceRatio);
  hold(r.shiftGapRatio, kFractalGapRange, kFractalizeDefaults.shiftGapRatio);
  keepChoice(r.unevenUnit, kFractalUnevenUnitCount, kFractalizeDefaults.unevenUnit);
  for (uint8_t* flag : {&r.reverseH, &r.reverseV, &r.uneven_f, &r.unevenGen_f, &r.constantSize})
    *flag = *flag != 0;
}

AIErr setupDefaultParms_FractalFilter(SPPluginRef plugin, void* record) {
  auto& r = *static_cast<FractalFilterParams*>(record);
  // Starting from a copy hands the record's header and generator to the defaults. The clock seed
  // has to be set after setFractalDefaults, which puts the old seed back.
  FractalFilterParams defaults = r;
  setFractalDefaults(defaults);
  defaults.randSeed = cQVRUIUtils::getSeedByTime();
  return setupToolRecord(plugin, r, defaults);
}

void setPresetBlockData_FractalFilter(char* text, void* record) {
  auto& r = *static_cast<FractalFilterParams*>(record);
  setHeader_toBlockData(text, r.header.presetName);
  writePacked(text, "A", packA(r));
  setTagValue_toBlockData(text, "B", kTagDouble, &r.genHeight);
  writePacked(text, "C", packC(r));
  setTagValue_toBlockData(text, "D", kTagDouble, &r.density);
  setTagValue_toBlockData(text, "E", kTagDouble, &r.uneven);
  writePacked(text, "F", packF(r));
  setTagValue_toBlockData(text, "G", kTagBool, &r.reverseH);
  setTagValue_toBlockData(text, "H", kTagBool, &r.reverseV);
  setTagValue_toBlockData(text, "I", kTagBool, &r.constantSize);
  // This changes the caller's record as well as the text; without globals the record's own seed is
  // written.
  if (g) r.randSeed = g->randSeed;
  setTagValue_toBlockData(text, "K", kTagInt, &r.randSeed);
  setTagValue_toBlockData(text, "L", kTagDouble, &r.gapSpaceRatio);
  setTagValue_toBlockData(text, "M", kTagDouble, &r.shiftGapRatio);
  setTagValue_toBlockData(text, "N", kTagBool, &r.uneven_f);
  setTagValue_toBlockData(text, "O", kTagBool, &r.unevenGen_f);
}

void getPresetBlockData_FractalFilter(char* text, void* record, PresetIndex index) {
  auto& r = *static_cast<FractalFilterParams*>(record);
  if (index == kPresetDefaultSetting) {
    setFractalDefaults(r);
    r.randSeed = cQVRUIUtils::getSeedByTime();
    return;
  }
  readPacked(text, "A", r.generator);
  readReal(text, "B", r.genHeight);
  readPacked(text, "C", r.level);
  readReal(text, "D", r.density);
  readReal(text, "E", r.uneven);
  readPacked(text, "F", r.unevenUnit);
  r.reverseH = readSwitch(text, "G");
  r.reverseV = readSwitch(text, "H");
  r.constantSize = readSwitch(text, "I");
  if (!getTagValue_fromBlockData(text, "K", kTagInt, &r.randSeed)) r.randSeed = cQVRUIUtils::getSeedByTime();
  // Cleared first, so a block without L or M gives no gaps instead of keeping those of the
  // settings loaded before.
  r.gapSpaceRatio = 0;
  r.shiftGapRatio = 0;
  readReal(text, "L", r.gapSpaceRatio);
  readReal(text, "M", r.shiftGapRatio);
  // Needs E to have been read already: a block without N and with E at 12 turns the jitter on, and
  // one with E at 0 leaves it off.
  uint8_t unevenOn = 0;
  r.uneven_f = getTagValue_fromBlockData(text, "N", kTagBool, &unevenOn) ? uint8_t(unevenOn != 0)
                                                                          : uint8_t(r.uneven != 0);
  r.unevenGen_f = readSwitch(text, "O");
  holdFractalToRanges(r);
}
