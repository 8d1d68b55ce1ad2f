// The outline of the live 3D path that the 3D rotate tool drags, drawn by the
// annotator.
#include "AIErrors.h"
#include "core/KALDORIX4Plugin.h"

// Until the 3D rotate tool exists nothing is dragged, so there is nothing to draw.
AIErr KALDORIX4Plugin::Draw3DPGAnnotator(AIAnnotatorMessage*) { return kNoErr; }
