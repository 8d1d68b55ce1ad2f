/*
 * Takes the Frame panel's values into the working record. The spacings move and cornerMove each
 * have a percent setter and a length setter that write the same field, so the caller must use the
 * one matching moveStyle. Changing that style goes through set_moveStyleAndConvert, which converts
 * both spacings together.
 */
#include "FramePGCtrlr.h"

#include "FrameAction.h"
#include "FramePGBlock.h"
#include "FramePGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetFileNames.h"
#include "ui/KALDORIX5_FramePGViewController.h"
#include "ui/PluginBundle.h"

// Only the argument can supply the header here, because fParams is initialised after the base;
// startupEffect then needs fParams set.
FramePGCtrlr::FramePGCtrlr(FramePGParams* record)
    : LiveEffectPGCtrlr(kPGFrame, record->header, gPresetFileName[kPresetFileFrame], storeActionParams_Fra),
      fParams(record) {
  startupEffect(fParams, setupDefaultParms_FramePG, new KALDORIX5_FramePGViewController(pluginBundle()));
}

void FramePGCtrlr::set_hrzCopy(long& count) { setCount(count, kFrameCopyRange, fParams->hrzCopy); }

void FramePGCtrlr::set_vrtCopy(long& count) { setCount(count, kFrameCopyRange, fParams->vrtCopy); }

void FramePGCtrlr::set_keepAngle_f(unsigned char on) { setSwitch(on, fParams->keepAngle_f); }

// The generator heeds this switch only while styleRatio is 0.
void FramePGCtrlr::set_cornerArrange_f(unsigned char on) { setSwitch(on, fParams->cornerArrange_f); }

AIErr FramePGCtrlr::set_moveStyleAndConvert(short style, AIRealPoint* values, unsigned char* changed) {
  // The extents depend on the cycling, as the first side runs along the piece's width in one walk
  // and its height in the other.
  return switchMoveStyle(style, fParams->moveStyle, values, changed, spacingExtents_Fra(fParams->roundStyle),
                         kFrameMoveRanges, [this](const AIRealPoint& converted) {
                           // h carries the side spacing and v the corner spacing. Both are stored
                           // before the single update, so a live object is not rebuilt from one
                           // converted and one old value.
                           fParams->move = converted.h;
                           fParams->cornerMove = converted.v;
                           updateWhenLive();
                         });
}

// Stored as a fraction of the piece's extent: 100 percent is 1, which sets copies one extent
// apart.
void FramePGCtrlr::set_moveRelative(double* percent) {
  setPercent(percent, kFrameMoveRanges.relative, fParams->move);
}

void FramePGCtrlr::set_cornerMoveRelative(double* percent) {
  setPercent(percent, kFrameMoveRanges.relative, fParams->cornerMove);
}

AIErr FramePGCtrlr::set_moveAbsolute(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kFrameMoveRanges.absolute, fParams->move);
}

AIErr FramePGCtrlr::set_cornerMoveAbsolute(const ai::UnicodeString& text, unsigned int precision,
                                           ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kFrameMoveRanges.absolute, fParams->cornerMove);
}

void FramePGCtrlr::set_styleRatio(double* percent) {
  setPercent(percent, kFrameStyleRatioRange, fParams->styleRatio);
}

void FramePGCtrlr::set_roundStyle(short style) {
  // An unknown style is replaced by the current one, so the field keeps its value instead of
  // taking a number that neither walk is named for.
  const bool known = style == kFrameClockwise || style == kFrameCounterclockwise;
  setChoice(known ? style : static_cast<short>(fParams->roundStyle), fParams->roundStyle);
}

// With 0 each new copy is placed on top of the earlier ones, with any other value below them.
void FramePGCtrlr::set_paintOrder(short order) { setChoice(order, fParams->paintOrder); }
