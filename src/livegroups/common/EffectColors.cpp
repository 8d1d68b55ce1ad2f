/*
 * Converts a spot colour to process through a local; callers must have checked its kind.
 */
#include "EffectColors.h"

#include "AICustomColor.h"
#include "framework/Suites.h"

AIErr toProcess(AIColor& color) {
  AIColor process{};
  if (AIErr err = sAICustomColor->ConvertToProcess(color.c.c.color, color.c.c.tint, &process)) return err;
  color = process;
  return kNoErr;
}
