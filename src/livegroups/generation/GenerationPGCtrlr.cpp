/*
 * Passes the panel's values into the working record through the base class's setters, each given
 * the range and the field it may change. The constructor hands the base the record's header, the
 * preset file name and the action recorder, then starts the effect with the function that fills
 * the record. The record belongs to the caller and is held by pointer, so it must outlive the
 * controller.
 */
#include "GenerationPGCtrlr.h"

#include "GenerationAction.h"
#include "GenerationPGBlock.h"
#include "GenerationPGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetFileNames.h"
#include "ui/KALDORIX5_GenerationPGViewController.h"
#include "ui/PluginBundle.h"

GenerationPGCtrlr::GenerationPGCtrlr(GenerationPGParams* record)
    : LiveEffectPGCtrlr(kPGGeneration, record->header, gPresetFileName[kPresetFileGeneration],
                        storeActionParams_Gen),
      fParams(record) {
  startupEffect(fParams, setupDefaultParms_GenerationPG, new KALDORIX5_GenerationPGViewController(pluginBundle()));
}

void GenerationPGCtrlr::set_copyNum(long& count) { setCount(count, kGenerationCopyRange, fParams->copyNum); }

AIErr GenerationPGCtrlr::set_moveStyleAndConvert(short style, double* spacing, unsigned char* changed) {
  // The shared conversion works on a pair of spacings; Generation has one, so it fills both and
  // reads back only h.
  AIRealPoint values = {AIReal(*spacing), AIReal(*spacing)};
  const AIErr err = switchMoveStyle(style, fParams->moveStyle, &values, changed, spacingExtents_Gen,
                                    kGenerationMoveRanges, [this](const AIRealPoint& converted) {
                                      fParams->move = converted.h;
                                      updateWhenLive();
                                    });
  // On an error the caller's spacing is left as it came in.
  if (!err) *spacing = values.h;
  return err;
}

void GenerationPGCtrlr::set_moveRelative(double* percent) {
  // The panel's percent is held as a fraction here, so the range of -10..10 stands for -1000..1000
  // percent.
  setPercent(percent, kGenerationMoveRanges.relative, fParams->move);
}

AIErr GenerationPGCtrlr::set_moveAbsolute(const ai::UnicodeString& text, unsigned int precision,
                                          ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kGenerationMoveRanges.absolute, fParams->move);
}

void GenerationPGCtrlr::set_sizeRatio(double* percent) {
  setPercent(percent, kGenerationSizeRatioRange, fParams->sizeRatio);
}

void GenerationPGCtrlr::set_angle(double* degrees) { setAngle(degrees, kGenerationAngleRange, fParams->angle); }

void GenerationPGCtrlr::set_rotRatio(double* degrees) {
  setAngle(degrees, kGenerationRotRatioRange, fParams->rotRatio);
}

void GenerationPGCtrlr::set_paintOrder(short order) { setChoice(order, fParams->paintOrder); }
