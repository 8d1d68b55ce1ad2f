/*
 * Connects the Reflections panel to its working record: the constructor starts the shared panel
 * code with the record, preset file and action recorder, and the setters pass each value to a base
 * helper with the field to fill.
 */
#include "ReflectionsPGCtrlr.h"

#include "ReflectionsAction.h"
#include "ReflectionsPGBlock.h"
#include "ReflectionsPGLimits.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetFileNames.h"
#include "ui/KALDORIX5_ReflectionsPGViewController.h"
#include "ui/PluginBundle.h"

// The base is built before fParams, so its arguments use the record parameter.
ReflectionsPGCtrlr::ReflectionsPGCtrlr(ReflectionsPGParams* record)
    : LiveEffectPGCtrlr(kPGReflections, record->header, gPresetFileName[kPresetFileReflections],
                        storeActionParams_Ref),
      fParams(record) {
  startupEffect(fParams, setupDefaultParms_ReflectionsPG, new KALDORIX5_ReflectionsPGViewController(pluginBundle()));
}

void ReflectionsPGCtrlr::set_axisStyle(short style) { setChoice(style, fParams->axisStyle); }

// Both offsets share one range that goes below zero, since the mirror point may lie inside the
// art.
AIErr ReflectionsPGCtrlr::set_hrzOffset(const ai::UnicodeString& text, unsigned int precision,
                                        ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kReflectionsOffsetRange, fParams->hrzOffset);
}

AIErr ReflectionsPGCtrlr::set_vrtOffset(const ai::UnicodeString& text, unsigned int precision,
                                        ai::UnicodeString& shown) {
  return setLength(text, precision, shown, kReflectionsOffsetRange, fParams->vrtOffset);
}

// Stores the count under any axis style, though only Radial uses it.
void ReflectionsPGCtrlr::set_axisNum(long& count) { setCount(count, kReflectionsAxisRange, fParams->axisNum); }
