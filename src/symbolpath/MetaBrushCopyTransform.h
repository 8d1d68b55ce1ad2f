// A placed copy reshaped and repainted: its anchors moved at random within
// the copy's distortion amplitudes and mapped by its matrix, its opacity and
// colours faded along the path toward the fade colour, its colours changed at
// random, its stroke scaled with it. Settings come from the working record,
// the fade level from gFade_Mbr, the copy's scale from gCurrentScale_Mbr.
#pragma once
#include "AIArt.h"
#include "AIColor.h"
#include "AIPathStyle.h"

// Returns the host's first error. A path painted with a pattern sets
// *patternFlag to 1 (the patterns are mapped, never recoloured). A gradient
// paint that changes takes a gradient of the document with the changed stops,
// made only when no gradient of the same type and stops exists.
[[nodiscard]] AIErr transformPath_Mbr(ArtObject* path, const AIRealMatrix* matrix, const AIRealPoint* distortion,
                        const AIFourColorStyle* cmykChange, const AIThreeColorStyle* rgbChange,
                        const AIGrayColorStyle* grayChange, unsigned char fadeOpacity, short* patternFlag);
// The art's opacity times the fade level (at most 1).
[[nodiscard]] AIErr transOpaque_Mbr(ArtObject* art);
// One colour of a fill or stroke: unchanged when fading toward the fade
// colour and the kinds differ, or when unpainted; otherwise the copy's change
// (when colour changes are on for fills or strokes), then the fade, each
// component held to 0..1.
void transFillFourColor(AIPathStyle* style, const AIFourColorStyle* change);
void transFillThreeColor(AIPathStyle* style, const AIThreeColorStyle* change);
void transStrokeFourColor(AIPathStyle* style, const AIFourColorStyle* change);
void transStrokeThreeColor(AIPathStyle* style, const AIThreeColorStyle* change);
// White in one model.
void ResetGrayColor(AIColor* color);
void ResetThreeColor(AIColor* color);
void ResetFourColor(AIColor* color);
