// The tool messages of the plug-in's seven tools, handed to the selected
// tool's mouse handlers, with the cursor that the tool and the modifier keys
// choose.
#pragma once
#include "AITool.h"
#include "KALDORIX4Indices.h"

// The ToolIndex of the message's tool, kToolNone for a tool of another plug-in.
int16_t toolIndexOf(AIToolHandle tool);
// Chooses the cursor, keeps it in cursorID and shows it. A Warp or Wave tool
// whose record does not exist yet keeps the cursor it has.
[[nodiscard]] AIErr toolTrackCursor(AIToolMessage* message);
[[nodiscard]] AIErr toolMouseDown(AIToolMessage* message);
[[nodiscard]] AIErr toolMouseDrag(AIToolMessage* message);
[[nodiscard]] AIErr toolMouseUp(AIToolMessage* message);
// Frees what every tool's drag holds: a drag that a deselection or shutdown
// ends has no mouse-up.
void endToolOperations();
// The ToolIndex of the tool being selected (kToolNone for none of the seven),
// with the cursor of the tools whose cursor does not depend on a record.
int16_t toolSelect(AIToolMessage* message);
