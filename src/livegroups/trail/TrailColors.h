// Trail's target colours: white in the document's colour model, the colour
// taken from the current style, and the panel's two colour menus.
#pragma once
#include "AIArt.h"
#include "AIColor.h"
#include "TrailPGParams.h"

// The document's colour model (0 gray, 1 RGB, others process), or the host's
// error when it cannot say.
[[nodiscard]] AIErr trailColorModel(int16_t& model);
// White in the document's model, or gray white without one.
AIColor trailWhite();

// Both colours white in the document's model; unchanged without one, or when
// the host cannot tell the model (shown as an error: takeDocumentWhite).
void getDefaultFadeColor_Tra(AIColor& color1, AIColor& color2);
// White in one model.
void ResetGrayColor_Tra(AIColor& color);
void ResetThreeColor_Tra(AIColor& color);
void ResetFourColor_Tra(AIColor& color);

// The fill (stroke) colour of art's style, or of the current style without
// art, becomes the record's color1 (color2) target. An unpainted paint sets
// the mode none; a pattern, a gradient or a negative component changes
// nothing; a spot colour is taken as its process colour. Answers the error of
// reading the style or converting the spot colour.
[[nodiscard]] AIErr SetToFillColor(TrailPGParams& record, ArtObject* art = nullptr);
[[nodiscard]] AIErr SetToStrokeColor(TrailPGParams& record, ArtObject* art = nullptr);

// The panel's colour buttons: 1..5 the fill target's colour (the current
// fill's, or picked with option), object, white, black and none; 6..10 the
// same for the stroke; 11 swaps the targets. changed tells whether the record
// changed. White or black without the document's model changes nothing and
// answers the host's error.
[[nodiscard]] AIErr setupToColor_Tra(TrailPGParams& record, int kind, bool option, bool& changed);
