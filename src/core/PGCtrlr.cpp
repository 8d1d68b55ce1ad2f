#include "PGCtrlr.h"

// The live-effect views come with the live-effect panel; until then there is
// nothing to reload or to scan for.
void PGCtrlr::sendParamsToUI(long) {}
AIErr PGCtrlr::updatePGUIItems(short, unsigned char) { return kNoErr; }
