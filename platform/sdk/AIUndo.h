// Undo. Each host message is one undo context, and a tool operation one
// context from mouse-down to mouse-up. A context that leaves no net change
// leaves no undo step.
#pragma once
#include "AIErrors.h"

#define kAIUndoSuite "AI Undo Suite"

struct AIUndoSuite {
  // Reverts every change of the current context: art made since is removed,
  // art disposed since comes back under the same handles, and paths, styles,
  // attributes, dictionaries and the stacking order are restored. Recording
  // goes on in the same context.
  AIErr (*UndoChanges)() KX_NODISCARD;
};
