// The shift of the effects' copies: a length along an angle, by the host's
// real math.
#pragma once
#include "AITypes.h"

AIRealPoint polarVector(AIReal length, AIReal angle);
