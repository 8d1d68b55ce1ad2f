// Path styles as the effects need them.
#pragma once
#include "AIArt.h"
#include "AIPathStyle.h"

// White and black in a document colour model (0 gray, 1 RGB, others process).
AIColor documentWhite(int16_t colorModel);
AIColor documentBlack(int16_t colorModel);
// A default colour made white in the current document's model, answering
// whether it was; without a document it is left. Defaults are made where
// nobody takes an answer (a controller being made, a block read): a host that
// cannot say is shown as an error, the colour left.
bool takeDocumentWhite(AIColor& color);

[[nodiscard]] AIErr GetPathStyle_qvr(ArtObject* art, AIPathStyle* style);

// Makes the path's paint usable by the effects: pattern, gradient and none
// count as unpainted; a missing fill or stroke is made from the other paint's
// kind (a stroke then 10 points wide); with nothing usable, or a paint of
// another kind, both take the document model's defaults (white fill, black
// stroke 10 points wide). With caps, the stroke's cap and join become round.
// The style is written back unless nothing changed.
[[nodiscard]] AIErr makeupPathArtStyle(ArtObject* art, bool caps);

// Stroke off; an unpainted fill becomes white in the document's model. Art
// without a path style (old text) is left alone; a style that cannot be read
// answers its error.
[[nodiscard]] AIErr makeupNonStrokePathArtStyle(ArtObject* art);

[[nodiscard]] AIErr SetStrokeAlignment_qvr(ArtObject* art, int32_t alignment);
