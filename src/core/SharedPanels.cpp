// The three shared panels and the controllers shown in them.
#include "AIErrors.h"
#include "KALDORIX4Plugin.h"

// The panels come with their controllers; until then nothing is shown.
AIErr KALDORIX4Plugin::ShowPGPanel(short, bool) { return kNoErr; }
AIErr KALDORIX4Plugin::ShowToolPanel(short) { return kNoErr; }
AIErr KALDORIX4Plugin::ShowHelpPanel(bool) { return kNoErr; }
