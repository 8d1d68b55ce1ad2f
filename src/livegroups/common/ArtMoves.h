// Moving generated copies: a group or compound path moves as one piece, each
// of its leaves transformed by the same matrix (line scale 1, the objects
// only).
#pragma once
#include "AIArt.h"

AIErr transformLeaves(AIArtHandle art, const AIRealMatrix& matrix);
AIErr translateArt(AIArtHandle art, AIReal dx, AIReal dy);
