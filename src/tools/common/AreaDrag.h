// What the area tools (Lens, Craft, Roughening, Broom) share in their drags:
// the cursors the core's tracking chooses, the oval's turn at each step, and
// the reference point an object is moved or scaled about.
#pragma once
#include "AIArt.h"
#include "AITool.h"

// Option held: the drag resizes the area.
inline constexpr int16_t kResizeCursor = 16050;
// Shift+Option held at mouse-down: Craft and Roughening add an anchor.
inline constexpr int16_t kAddPointCursor = 16510;
inline constexpr int16_t kLensCursor = 16057;

// Before a step draws its oval: the previous step is undone (its oval with
// it), or before the first step the mouse-down oval goes. 0 or the host's code.
[[nodiscard]] AIErr clearPreviousStep();

// The centre of the art's bounds.
[[nodiscard]] AIErr referencePoint(AIArtHandle art, AIRealPoint* centre);

// Shows the cursor and keeps it in g->cursorID.
void showCursor(int16_t cursor);

// Seeds the host's random numbers with the Roughening seed, so that a drag
// step or a trace copy draws the drag's sequence.
void seedRoughRandom(int64_t seed);
// The end of every area tool's operation: "Tool Send Data" when an Option
// drag changed the record's area, so that the panel shows the new size.
void reportResizedArea();
