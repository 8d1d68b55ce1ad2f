#include "ToolCtrlr.h"

// The tool views come with the tool panels; until then there is nothing to
// reload and no value to show.
void ToolCtrlr::sendParamsToUI(long) {}
AIErr ToolCtrlr::getCurrentValuesInfo(ai::UnicodeString&) { return kNoErr; }
