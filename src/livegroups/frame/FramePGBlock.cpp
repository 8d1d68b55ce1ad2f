/*
 * Reads and writes the Frame record as lettered block text and keeps its values in range. One
 * table drives both directions, and a read ends in holdFrameToRanges, so values from a text meet
 * the same limits as the panel's. The built-in defaults serve both the first filling of the record
 * and a request for the Default Settings.
 */
#include "FramePGBlock.h"

#include <cstddef>

#include "FramePGLimits.h"
#include "core/PresetIndex.h"
#include "tools/common/ToolRecordBlock.h"

namespace {

// Each letter is tied to a field's offset and type; existing texts rely on the letters, so a new
// field needs a new one.
constexpr ToolBlockField kFields[] = {
    {"A", kTagInt, offsetof(FramePGParams, hrzCopy)},
    {"B", kTagInt, offsetof(FramePGParams, vrtCopy)},
    {"C", kTagBool, offsetof(FramePGParams, keepAngle_f)},
    {"D", kTagInt, offsetof(FramePGParams, moveStyle)},
    {"E", kTagDouble, offsetof(FramePGParams, move)},
    {"F", kTagDouble, offsetof(FramePGParams, cornerMove)},
    {"G", kTagDouble, offsetof(FramePGParams, styleRatio)},
    {"H", kTagBool, offsetof(FramePGParams, cornerArrange_f)},
    {"I", kTagInt, offsetof(FramePGParams, roundStyle)},
    {"J", kTagInt, offsetof(FramePGParams, paintOrder)},
};

}  // namespace

const FramePGParams kFramePGDefaults = {
    .header = {},
    .hrzCopy = 12,
    .vrtCopy = 8,
    .keepAngle_f = 0,
    .moveStyle = kSpacingRelative,
    .move = 1,
    .cornerMove = 1,
    .styleRatio = 0,
    .cornerArrange_f = 1,
    .roundStyle = kFrameCounterclockwise,
    .paintOrder = 1,
};

void holdFrameToRanges(FramePGParams& r) {
  clampToRange(r.hrzCopy, kFrameCopyRange);
  clampToRange(r.vrtCopy, kFrameCopyRange);
  // Reduced to 0 or 1 before the clamps below, since the style selects the range both spacings are
  // held to.
  r.moveStyle = r.moveStyle != 0;
  clampToRange(r.move, kFrameMoveRanges.of(r.moveStyle));
  clampToRange(r.cornerMove, kFrameMoveRanges.of(r.moveStyle));
  clampToRange(r.styleRatio, kFrameStyleRatioRange);
  keepChoice(r.roundStyle, 2, kFrameCounterclockwise);
  r.paintOrder = r.paintOrder != 0;
}

AIErr setupDefaultParms_FramePG(SPPluginRef plugin, FramePGParams* rec) {
  return setupToolRecord(plugin, *rec, kFramePGDefaults);
}

void setPresetBlockData_FramePG(char* text, FramePGParams* rec, unsigned char withName) {
  writeRecordBlock(text, *rec, kFields, withName != 0);
}

void getPresetBlockData_FramePG(char* text, FramePGParams* rec, short index) {
  if (index == kPresetDefaultSetting) {
    // The header belongs to the record rather than to its settings, so it is saved across the
    // assignment, which would overwrite it with the empty one of the defaults.
    const PresetRecordHeader header = rec->header;
    *rec = kFramePGDefaults;
    rec->header = header;
    return;
  }
  // A missing tag leaves its field, so without this a text lacking J would take the stacking of
  // the record's previous contents.
  rec->paintOrder = 1;
  readToolBlock(text, rec, kFields, nullptr);
  holdFrameToRanges(*rec);
}
