/*
 * Turns the settings record into tagged text and back, and supplies its default values. Tables of
 * tag, type and offset drive both directions, so a field is found by its tag and not by its place
 * in the record. Reading first presets some fields, then takes what the text holds, and lastly
 * forces the values into their ranges. The count and the seed can be read alone.
 */
#include "MetaBrushPGBlock.h"

#include <array>
#include <cstddef>
#include <span>

#include "MetaBrushPGLimits.h"
#include "core/Seeds.h"
#include "core/PathStyleHelpers.h"
#include "core/cQVRUIUtils.h"
#include "framework/Suites.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

using Rec = MetaBrushPGParams;

// The tags are the stored format: changing one, or its type, makes existing blocks unreadable for
// that field. The type must also match the member at the offset, which the compiler does not
// check. Tags differing only in case, such as "A" and "a", are separate fields.
constexpr ToolBlockField kAToL[] = {
    {"A", kTagShort, offsetof(Rec, dragStyle)},       {"B", kTagShort, offsetof(Rec, stackStyle)},
    {"C", kTagBool, offsetof(Rec, transparencyPath_f)}, {"D", kTagShort, offsetof(Rec, fadeKind)},
    {"E", kTagShort, offsetof(Rec, fadeCount)},       {"F", kTagColor, offsetof(Rec, fadeColor)},
    {"G", kTagDouble, offsetof(Rec, spacePercent)},   {"H", kTagBool, offsetof(Rec, constantSpace_f)},
    {"I", kTagShort, offsetof(Rec, adjustTerminal)},  {"J", kTagBool, offsetof(Rec, inStrokeWidth_f)},
    {"K", kTagDouble, offsetof(Rec, baseWidth)},      {"L", kTagBool, offsetof(Rec, expandedSymbol_f)},
};
// Kept apart because presets leave the count out and because it is read ahead of the settings.
constexpr ToolBlockField kCount[] = {{"M", kTagShort, offsetof(Rec, arrangedCount)}};
constexpr ToolBlockField kOToV[] = {
    {"O", kTagDouble, offsetof(Rec, scale)},   {"P", kTagDouble, offsetof(Rec, angle)},
    {"Q", kTagBool, offsetof(Rec, stroke_f)},  {"R", kTagPoint, offsetof(Rec, offset)},
    {"S", kTagPoint, offsetof(Rec, size)},     {"T", kTagPoint, offsetof(Rec, shear)},
    {"U", kTagDouble, offsetof(Rec, rotate)},  {"V", kTagPoint, offsetof(Rec, distort)},
};

constexpr const char* kSourceTags[kSymbolItemCount] = {"W", "X", "Y", "Z", "a", "b", "c", "d", "e", "f", "g"};
// The order follows commonYuragi_f, which holds one run of kSymbolItemCount flags per kind of
// variation. Inserting a tag in the middle would shift the meaning of those after it.
constexpr const char* kFlagTags[kSymbolVariationFlagCount] = {
    "h",  "i",  "j",  "k",  "l",  "m",  "n",  "o",  "p",  "q",  "r",  "s",  "t",  "u",  "v",  "w",  "x",
    "y",  "z",  "A2", "B2", "C2", "D2", "E2", "F2", "G2", "H2", "I2", "J2", "K2", "L2", "M2", "N2"};

// Spells out the two arrays element by element, plus one last entry for the shift angle. The
// offsets rely on 2-byte sources and 1-byte flags: source 3, tag "Z", lies 6 bytes after the
// first.
constexpr std::array<ToolBlockField, kSymbolItemCount + kSymbolVariationFlagCount + 1> variationFields() {
  std::array<ToolBlockField, kSymbolItemCount + kSymbolVariationFlagCount + 1> out{};
  size_t n = 0;
  for (int i = 0; i < kSymbolItemCount; ++i)
    out[n++] = {kSourceTags[i], kTagShort, offsetof(Rec, commonYuragi_select) + i * sizeof(int16_t)};
  for (int i = 0; i < kSymbolVariationFlagCount; ++i)
    out[n++] = {kFlagTags[i], kTagBool, offsetof(Rec, commonYuragi_f) + i * sizeof(uint8_t)};
  out[n++] = {"O2", kTagDouble, offsetof(Rec, shiftAngle)};
  return out;
}
constexpr auto kWToO2 = variationFields();

// Q2 stands between O2 and S2; it is written and read on its own.
constexpr const char* kCycleTag = "Q2";

constexpr ToolBlockField kS2ToF4[] = {
    {"S2", kTagDouble, offsetof(Rec, randRatio)},          {"S3", kTagBool, offsetof(Rec, reProRandom_f)},
    {"S4", kTagInt, offsetof(Rec, seed)},                  {"T2", kTagShort, offsetof(Rec, sizeForm)},
    {"V2", kTagShort, offsetof(Rec, colorKind)},           {"W2", kTagBool, offsetof(Rec, colorFill_f)},
    {"X2", kTagBool, offsetof(Rec, colorStroke_f)},        {"Y2", kTagDouble, offsetof(Rec, rndFourColor[0])},
    {"Z2", kTagDouble, offsetof(Rec, rndFourColor[1])},    {"a2", kTagDouble, offsetof(Rec, rndFourColor[2])},
    {"b2", kTagDouble, offsetof(Rec, rndFourColor[3])},    {"c2", kTagDouble, offsetof(Rec, rndThreeColor[0])},
    {"d2", kTagDouble, offsetof(Rec, rndThreeColor[1])},   {"e2", kTagDouble, offsetof(Rec, rndThreeColor[2])},
    {"f2", kTagDouble, offsetof(Rec, rndGrayColor)},       {"f3", kTagBool, offsetof(Rec, transparency_f)},
    {"f4", kTagBool, offsetof(Rec, fadeColorSW_f)},
};
// Read before the rest: the count and the seed.
constexpr ToolBlockField kSeed[] = {{"S4", kTagInt, offsetof(Rec, seed)}};

// Passes the address of each member's raw bytes. The block must have been begun by
// writeRecordBlock before fields are added.
void appendFields(char* text, const Rec& rec, std::span<const ToolBlockField> fields) {
  const auto* bytes = reinterpret_cast<const char*>(&rec);
  for (const ToolBlockField& f : fields) setTagValue_toBlockData(text, f.tag, f.type, bytes + f.offset);
}

// The constant defaults can't hold a seed taken from the clock or the document's white, so both
// are filled in at each call.
Rec defaultsForAPerson() {
  Rec rec = kMetaBrushPGDefaults;
  rec.seed = cQVRUIUtils::getSeedByTime();
  getDefaultFadeColor_Mbr(&rec.fadeColor);
  return rec;
}

// The fade works on components, so only the three models made of plain components will do; a
// block's text could name another kind.
bool fadeColorKindKnown(const AIColor& color) {
  return color.kind == kGrayColor || color.kind == kFourColor || color.kind == kThreeColor;
}

// Text may hold any number, while other code uses these values as choices and factors. An unknown
// choice goes back to its default; a number out of range is clamped.
void holdToRanges(Rec& rec) {
  keepChoice(rec.dragStyle, kMbrDragStyleCount, kMetaBrushPGDefaults.dragStyle);
  keepChoice(rec.stackStyle, kMbrStackStyleCount, kMetaBrushPGDefaults.stackStyle);
  keepChoice(rec.fadeKind, kMbrFadeKindCount, kMetaBrushPGDefaults.fadeKind);
  clampToRange(rec.fadeCount, kMbrFadeCountRange);
  if (!fadeColorKindKnown(rec.fadeColor)) {
    rec.fadeColor = kMetaBrushPGDefaults.fadeColor;
    getDefaultFadeColor_Mbr(&rec.fadeColor);
  }
  // Gray and RGB lie over the same reals, gray in the first and RGB in the first three, so these
  // four clamps cover every kind allowed above.
  for (AIReal* c : {&rec.fadeColor.c.f.cyan, &rec.fadeColor.c.f.magenta, &rec.fadeColor.c.f.yellow,
                    &rec.fadeColor.c.f.black})
    clampToRange(*c, kMbrFractionRange);
  clampToRange(rec.spacePercent, kMbrSpaceRange);
  keepChoice(rec.adjustTerminal, kMbrAdjustTerminalCount, kMetaBrushPGDefaults.adjustTerminal);
  clampToRange(rec.baseWidth, kMbrBaseWidthRange);
  clampToRange(rec.scale, kMbrFactorRange);
  clampToRange(rec.angle, kMbrAngleRange);
  for (AIRealPoint* p : {&rec.offset, &rec.size, &rec.shear, &rec.distort}) clampToRange(*p, kMbrFactorRange);
  clampToRange(rec.rotate, kMbrAngleRange);
  for (int16_t& source : rec.commonYuragi_select) keepChoice(source, kMbrSourceCount, kSourceConstant);
  clampToRange(rec.shiftAngle, kMbrAngleRange);
  clampToRange(rec.cycleCount, kMbrCycleCountRange);
  clampToRange(rec.randRatio, kMbrFractionRange);
  keepChoice(rec.sizeForm, kMbrSizeFormCount, kMetaBrushPGDefaults.sizeForm);
  keepChoice(rec.colorKind, kMbrColorKindCount, kMetaBrushPGDefaults.colorKind);
  for (AIReal& r : rec.rndFourColor) clampToRange(r, kMbrFractionRange);
  for (AIReal& r : rec.rndThreeColor) clampToRange(r, kMbrFractionRange);
  clampToRange(rec.rndGrayColor, kMbrFractionRange);
}

// The index is kind times kSymbolItemCount plus item: with 11 items, kind 1 and item 2 give 13. On
// by default are random distortion in both directions and turning of the object.
constexpr uint8_t defaultFlag(int index) {
  return index == kVaryRnd * kSymbolItemCount + kItemDistortH || index == kVaryRnd * kSymbolItemCount + kItemDistortV ||
         index == kVaryTurn * kSymbolItemCount + kItemObject;
}

// Fields not named here start at 0. Being a constant expression, the record is ready before any
// dynamic initialisation that might read it.
constexpr Rec makeDefaults() {
  Rec rec{};
  rec.fadeCount = 32;
  rec.transparency_f = 1;
  rec.fadeColor.kind = kFourColor;
  rec.spacePercent = 1;
  rec.adjustTerminal = 1;
  rec.baseWidth = 10;
  rec.scale = 1;
  rec.stroke_f = 1;
  for (int i = 0; i < kSymbolVariationFlagCount; ++i) rec.commonYuragi_f[i] = defaultFlag(i);
  rec.cycleCount = 8;
  rec.randRatio = 1;
  // A placeholder that defaultsForAPerson replaces with a real seed.
  rec.seed = -1;
  rec.colorKind = 2;
  return rec;
}

}  // namespace

const MetaBrushPGParams kMetaBrushPGDefaults = makeDefaults();

void getDefaultFadeColor_Mbr(AIColor* color) { takeDocumentWhite(*color); }

AIErr setupDefaultParms_MetaBrushPG(SPPluginRef plugin, MetaBrushPGParams* rec) {
  return setupToolRecord(plugin, *rec, defaultsForAPerson());
}

// writeRecordBlock must come first, and the other fields follow in tag order. The arranged count
// describes one object rather than the settings, so a preset goes without it.
void setPresetBlockData_MetaBrushPG(char* text, MetaBrushPGParams* rec, unsigned char forPreset) {
  writeRecordBlock(text, *rec, kAToL, forPreset != 0);
  if (!forPreset) appendFields(text, *rec, kCount);
  appendFields(text, *rec, kOToV);
  appendFields(text, *rec, kWToO2);
  // The tag takes an 8-byte value but the member has 4, so it passes through a local. Going by way
  // of uint32_t avoids sign extension: -1 is stored as 4294967295 and reads back as -1.
  const uint64_t cycle = static_cast<uint32_t>(rec->cycleCount);
  setTagValue_toBlockData(text, kCycleTag, kTagUnsignedLong, &cycle);
  appendFields(text, *rec, kS2ToF4);
}

void getPresetBlockData_MetaBrushPG(char* text, MetaBrushPGParams* rec, short index, unsigned char countAndSeedOnly) {
  // The default setting ignores the text and replaces the whole record, with a fresh seed.
  if (index == kPresetDefaultSetting) return resetToDefaults(*rec, defaultsForAPerson());
  // Set before reading, so that -1 afterwards tells the caller the block held no such value.
  rec->arrangedCount = -1;
  rec->seed = -1;
  readToolBlock(text, rec, kCount, nullptr);
  readToolBlock(text, rec, kSeed, nullptr);
  if (countAndSeedOnly) return;
  // Values for a block that lacks these tags. The last two differ from the defaults of a new
  // record, where transparency is 1 and the fade colour switch 0.
  rec->reProRandom_f = 0;
  rec->transparency_f = 0;
  rec->fadeColorSW_f = 1;
  readToolBlock(text, rec, kAToL, nullptr);
  readToolBlock(text, rec, kOToV, nullptr);
  readToolBlock(text, rec, kWToO2, nullptr);
  // Starts from the present value, and the member is written only when the tag is found.
  uint64_t cycle = static_cast<uint32_t>(rec->cycleCount);
  if (getTagValue_fromBlockData(text, kCycleTag, kTagUnsignedLong, &cycle))
    rec->cycleCount = static_cast<int32_t>(static_cast<uint32_t>(cycle));
  readToolBlock(text, rec, kS2ToF4, "S4");
  // Must stay last, since each read above can bring in a value out of range. The short read of
  // count and seed returns before it.
  holdToRanges(*rec);
}

// The record must really be a MetaBrushPGParams, as the cast is unchecked. With reProRandom_f on,
// the seed is kept so that the same random arrangement can come again; otherwise each call draws a
// new one.
void completeMetaBrushObjectData(void* record) {
  auto& rec = *static_cast<MetaBrushPGParams*>(record);
  rec.arrangedCount = 0;
  if (!rec.reProRandom_f) rec.seed = getRndSeedByTickCount();
}
