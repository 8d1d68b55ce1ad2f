// Colours for the panels: RGB values, the host's colour picker and the
// current style.
#pragma once
#include "AIColor.h"
#include "AIPathStyle.h"

// Packs a colour as red x 65536 + green x 256 + blue, each channel 0..255
// rounded half away from zero: gray as 1 - ink, RGB as it is, process through
// the host's conversion (whose error is answered, *rgb then unset); any other
// kind is white.
[[nodiscard]] AIErr convertAIColor2RGB(AIColor& color, int* rgb);

// Shows the host's colour picker on *color; true when the user took a colour,
// which is then in *color. False also when the picker cannot be had.
bool DisplayColorPicker_qvr(AIColor* color);

// The host's current path style: the selection's, with its map of the fields
// it agrees on, or the document's. map and advancedStroke may be null.
[[nodiscard]] AIErr GetCurrentPathStyle_qvr(AIPathStyle* style, AIPathStyleMap* map, AIDictionaryRef* advancedStroke);
