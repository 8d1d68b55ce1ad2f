// The shared host panels and the switching of their controllers. The panels
// arrive with the controllers; until then nothing is shown.
#include "KALDORIX4Plugin.h"

AIErr KALDORIX4Plugin::ShowHelpPanel(bool) { return kNoErr; }

AIErr KALDORIX4Plugin::ShowPGPanel(short, bool) { return kNoErr; }
