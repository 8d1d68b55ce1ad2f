/*
 * Converts the Tiling record to and from tagged text. Writing walks one field table; reading is
 * split, because texts that lack newer tags need different fallbacks. The seed is read first, then
 * the table's leading fields, which keep their value when missing, then the rest one by one with
 * explicit substitutes. Some substitutes depend on fields read earlier, so the order matters, and
 * the ranges are applied last.
 */
#include "TilingPGBlock.h"

#include <algorithm>
#include <cstddef>

#include "TilingPGLimits.h"
#include "core/BlockData.h"
#include "core/cQVRUIUtils.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

// Nothing checks the tag type against the field: kTagInt goes with int32_t, kTagBool with uint8_t
// and kTagDouble with AIReal.
#define TILING_FIELD(tag, type, field) {tag, type, offsetof(TilingPGParams, field)}

// In the order the lines are written.
constexpr ToolBlockField kFields[] = {
    TILING_FIELD("A", kTagInt, hrzCopy),         TILING_FIELD("B", kTagInt, vrtCopy),
    TILING_FIELD("C", kTagInt, moveStyle),       TILING_FIELD("D", kTagDouble, hrzMove),
    TILING_FIELD("E", kTagDouble, vrtMove),      TILING_FIELD("F", kTagInt, paintOrder),
    TILING_FIELD("F2", kTagInt, paintOrderV),    TILING_FIELD("G", kTagDouble, hrzLastSize),
    TILING_FIELD("H", kTagDouble, vrtLastSize),  TILING_FIELD("I", kTagDouble, hrzLastRot),
    TILING_FIELD("J", kTagDouble, vrtLastRot),   TILING_FIELD("K", kTagBool, resizeMove_f),
    TILING_FIELD("L", kTagBool, checker_f),      TILING_FIELD("M", kTagDouble, offset),
    TILING_FIELD("N", kTagInt, offsetDir),       TILING_FIELD("O", kTagBool, offsetAddition_f),
    TILING_FIELD("P", kTagBool, hrzPosRnd_f),    TILING_FIELD("Q", kTagDouble, hrzPosRnd),
    TILING_FIELD("R", kTagBool, vrtPosRnd_f),    TILING_FIELD("S", kTagDouble, vrtPosRnd),
    TILING_FIELD("T", kTagBool, angleRnd_f),     TILING_FIELD("U", kTagDouble, angleRnd),
    TILING_FIELD("V", kTagBool, hrzSizeRnd_f),   TILING_FIELD("W", kTagDouble, hrzSizeRnd),
    TILING_FIELD("X", kTagBool, vrtSizeRnd_f),   TILING_FIELD("Y", kTagDouble, vrtSizeRnd),
    TILING_FIELD("a", kTagBool, offset_f),       TILING_FIELD("b", kTagBool, scaling_f),
    TILING_FIELD("c", kTagDouble, scaleMin),     TILING_FIELD("d", kTagDouble, scaleMax),
    TILING_FIELD("e", kTagBool, reProRandom_f),  TILING_FIELD("f", kTagInt, seed),
    TILING_FIELD("g", kTagBool, clippingMask_f), TILING_FIELD("h", kTagBool, hrzLastSize_f),
    TILING_FIELD("i", kTagBool, vrtLastSize_f),  TILING_FIELD("j", kTagBool, hrzLastRot_f),
    TILING_FIELD("k", kTagBool, vrtLastRot_f),
};

#undef TILING_FIELD

// A to K: a missing line keeps the field (F2 apart, read on its own).
constexpr std::span<const ToolBlockField> kKeptWhenMissing(kFields, 12);

// Reads the tag's line into the field; a missing line gives missing.
template <class Field>
bool readOr(const char* text, const char* tag, TagValueType type, Field& field, Field missing) {
  if (getTagValue_fromBlockData(text, tag, type, &field)) return true;
  field = missing;
  return false;
}

void readReal(const char* text, const char* tag, AIReal& field, double missing) {
  readOr(text, tag, kTagDouble, field, AIReal(missing));
}

void readSwitch(const char* text, const char* tag, uint8_t& field, bool missing) {
  // The type is spelled out because the substitute is an int, which would clash with uint8_t in
  // deduction.
  readOr<uint8_t>(text, tag, kTagBool, field, missing ? 1 : 0);
}

// A two-way code: every value but 0 means the second choice.
void twoWay(int32_t& code) { code = code != 0; }

}  // namespace

const TilingPGParams kTilingPGDefaults = {
    .header = {},
    .hrzCopy = 8,
    .vrtCopy = 8,
    .offset = AIReal(0.5),
    .offsetDir = 0,
    .offsetAddition_f = 0,
    .moveStyle = kSpacingRelative,
    .hrzMove = 0,
    .vrtMove = 0,
    .offset_f = 0,
    .scaling_f = 0,
    .scaleMin = AIReal(0.5),
    .scaleMax = AIReal(1.5),
    .reProRandom_f = 0,
    .seed = 0,
    .hrzPosRnd_f = 0,
    .hrzPosRnd = 0,
    .vrtPosRnd_f = 0,
    .vrtPosRnd = 0,
    .hrzSizeRnd_f = 0,
    .hrzSizeRnd = 0,
    .vrtSizeRnd_f = 0,
    .vrtSizeRnd = 0,
    .angleRnd_f = 0,
    .angleRnd = 0,
    .paintOrder = 0,
    .paintOrderV = 0,
    .hrzLastSize_f = 0,
    .vrtLastSize_f = 0,
    .hrzLastRot_f = 0,
    .vrtLastRot_f = 0,
    .hrzLastSize = 1,
    .vrtLastSize = 1,
    .hrzLastRot = 0,
    .vrtLastRot = 0,
    .resizeMove_f = 1,
    .checker_f = 0,
    .clippingMask_f = 0,
};

// Works on the record in place and leaves the seed and the switches as they are. moveStyle has to
// be reduced to 0 or 1 before the moves are held, since it selects their range.
void holdTilingToRanges(TilingPGParams& r) {
  clampToRange(r.hrzCopy, kTilingCopyRange);
  clampToRange(r.vrtCopy, kTilingCopyRange);
  clampToRange(r.offset, kTilingOffsetRange);
  twoWay(r.offsetDir);
  twoWay(r.moveStyle);
  clampToRange(r.hrzMove, kTilingMoveRanges.of(r.moveStyle));
  clampToRange(r.vrtMove, kTilingMoveRanges.of(r.moveStyle));
  clampToRange(r.scaleMax, kTilingScaleRange);
  clampToRange(r.scaleMin, kTilingScaleRange);
  // When the two cross, the maximum wins: 1.4 to 1.2 becomes 1.2 to 1.2. The random scales are
  // drawn between them, so the minimum must not be the larger.
  r.scaleMin = std::min(r.scaleMin, r.scaleMax);
  for (AIReal* amount : {&r.hrzPosRnd, &r.vrtPosRnd, &r.hrzSizeRnd, &r.vrtSizeRnd})
    clampToRange(*amount, kTilingRandomRange);
  clampToRange(r.angleRnd, kTilingAngleRndRange);
  twoWay(r.paintOrder);
  twoWay(r.paintOrderV);
  clampToRange(r.hrzLastSize, kTilingLastSizeRange);
  clampToRange(r.vrtLastSize, kTilingLastSizeRange);
  clampToRange(r.hrzLastRot, kTilingLastRotRange);
  clampToRange(r.vrtLastRot, kTilingLastRotRange);
}

AIErr setupDefaultParms_TilingPG(SPPluginRef plugin, TilingPGParams* rec) {
  // A copy, because the shared defaults are constant and their seed of 0 is to be replaced by the
  // clock's.
  TilingPGParams defaults = kTilingPGDefaults;
  defaults.seed = cQVRUIUtils::getSeedByTime();
  return setupToolRecord(plugin, *rec, defaults);
}

void setPresetBlockData_TilingPG(char* text, TilingPGParams* rec, unsigned char withName) {
  writeRecordBlock(text, *rec, kFields, withName != 0);
}

void getPresetBlockData_TilingPG(char* text, TilingPGParams* rec, short, unsigned char seedOnly) {
  TilingPGParams& r = *rec;
  readOr<int32_t>(text, "f", kTagInt, r.seed, -1);
  // With seedOnly the other fields stay untouched, and no ranges are applied.
  if (seedOnly) return;
  // F2 is named here to be passed over, so that the next line can give it a substitute.
  readToolBlock(text, rec, kKeptWhenMissing, "F2");
  // Has to follow the table read, which fills paintOrder: a text with F 1 and no F2 gets 1 for
  // both directions.
  readOr(text, "F2", kTagInt, r.paintOrderV, r.paintOrder);
  // Without L, a relative move counts the piece itself: 1.2 becomes a gap of 0.2. This comes
  // before the ranges are applied, so the value is reduced first and held afterwards.
  if (!readOr<uint8_t>(text, "L", kTagBool, r.checker_f, 0) && r.moveStyle == kSpacingRelative) {
    r.hrzMove -= 1;
    r.vrtMove -= 1;
  }
  readReal(text, "M", r.offset, 0.5);
  readOr<int32_t>(text, "N", kTagInt, r.offsetDir, 0);
  readSwitch(text, "O", r.offsetAddition_f, false);
  readSwitch(text, "P", r.hrzPosRnd_f, false);
  readReal(text, "Q", r.hrzPosRnd, 0);
  readSwitch(text, "R", r.vrtPosRnd_f, false);
  readReal(text, "S", r.vrtPosRnd, 0);
  readSwitch(text, "T", r.angleRnd_f, false);
  readReal(text, "U", r.angleRnd, 0);
  readSwitch(text, "V", r.hrzSizeRnd_f, false);
  readReal(text, "W", r.hrzSizeRnd, 0);
  readSwitch(text, "X", r.vrtSizeRnd_f, false);
  readReal(text, "Y", r.vrtSizeRnd, 0);
  readSwitch(text, "a", r.offset_f, false);
  readSwitch(text, "b", r.scaling_f, false);
  readReal(text, "c", r.scaleMin, 0.5);
  readReal(text, "d", r.scaleMax, 1.5);
  readSwitch(text, "e", r.reProRandom_f, false);
  readSwitch(text, "g", r.clippingMask_f, false);
  readSwitch(text, "h", r.hrzLastSize_f, r.hrzLastSize != 0);
  readSwitch(text, "i", r.vrtLastSize_f, r.vrtLastSize != 0);
  readSwitch(text, "j", r.hrzLastRot_f, r.hrzLastRot != 0);
  readSwitch(text, "k", r.vrtLastRot_f, r.vrtLastRot != 0);
  // Last, so that substitutes and fields kept from before are held as well as the values read.
  holdTilingToRanges(r);
}
