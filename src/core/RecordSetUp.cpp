/*
 * Looks up the plug-in reference for set-ups afresh at each call.
 */
#include "RecordSetUp.h"

#include "KALDORIX4Plugin.h"

SPPluginRef setUpPluginRef() { return gPlugin ? gPlugin->GetPluginRef() : nullptr; }
