/*
 * Converts the Generation record to and from tagged text and supplies its defaults. One field
 * table drives both writing and reading, so the two directions agree on tags and types, and
 * reading ends by holding the values to their ranges.
 */
#include "GenerationPGBlock.h"

#include <cstddef>

#include "GenerationPGLimits.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

constexpr ToolBlockField kFields[] = {
    {"A", kTagInt, offsetof(GenerationPGParams, copyNum)},
    {"B", kTagInt, offsetof(GenerationPGParams, moveStyle)},
    {"C", kTagDouble, offsetof(GenerationPGParams, move)},
    {"D", kTagDouble, offsetof(GenerationPGParams, sizeRatio)},
    {"E", kTagDouble, offsetof(GenerationPGParams, angle)},
    {"F", kTagDouble, offsetof(GenerationPGParams, rotRatio)},
    {"G", kTagInt, offsetof(GenerationPGParams, paintOrder)},
};

}  // namespace

// With these values the twentieth copy is 0.9^19, about 0.135, of the source's size and turned by
// 19 * 15 = 285 degrees.
const GenerationPGParams kGenerationPGDefaults = {
    .header = {},
    .copyNum = 20,
    .moveStyle = kSpacingRelative,
    .move = 1,
    .sizeRatio = AIReal(0.9),
    .angle = 0,
    .rotRatio = AIReal(radiansFromDegrees(15)),
    .paintOrder = 0,
};

void holdGenerationToRanges(GenerationPGParams& r) {
  clampToRange(r.copyNum, kGenerationCopyRange);
  // The style must be reduced to 0 or 1 before the move is clamped, since it picks the range: a
  // move of 50 becomes 10 as a fraction but stays 50 in points.
  r.moveStyle = r.moveStyle != 0;
  clampToRange(r.move, kGenerationMoveRanges.of(r.moveStyle));
  clampToRange(r.sizeRatio, kGenerationSizeRatioRange);
  clampToRange(r.angle, kGenerationAngleRange);
  clampToRange(r.rotRatio, kGenerationRotRatioRange);
  r.paintOrder = r.paintOrder != 0;
}

AIErr setupDefaultParms_GenerationPG(SPPluginRef plugin, GenerationPGParams* rec) {
  return setupToolRecord(plugin, *rec, kGenerationPGDefaults);
}

void setPresetBlockData_GenerationPG(char* text, GenerationPGParams* rec, unsigned char withName) {
  writeRecordBlock(text, *rec, kFields, withName != 0);
}

void getPresetBlockData_GenerationPG(char* text, GenerationPGParams* rec, short) {
  readToolBlock(text, rec, kFields, nullptr);
  holdGenerationToRanges(*rec);
}
