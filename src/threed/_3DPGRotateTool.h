// The 3D rotate tool's mouse handling: turns the selected live 3D path under
// an outline the annotator draws, or with Option moves its core; mouse-up
// stores the parameters and regenerates the object. Every handler answers 0.
#pragma once
#include "AIArt.h"
#include "AITool.h"

// The pgObjectIndex found at mouse-down, put back at mouse-up.
extern int16_t gSavePGObjectIndex;

[[nodiscard]] AIErr _3DPGRotateTool_mDown(AIToolMessage* message);
[[nodiscard]] AIErr _3DPGRotateTool_mDrag(AIToolMessage* message);
[[nodiscard]] AIErr _3DPGRotateTool_mUp(AIToolMessage* message);
// Frees what a drag holds, also one that no mouse-up ended.
void _3DPGRotateTool_end();
// Moves the cross-hair's lines (first child horizontal, second vertical)
// through the point; a host error ends the move.
[[nodiscard]] AIErr movePlusCursor(ArtObject* crossHair, AIRealPoint* core);
