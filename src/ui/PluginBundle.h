// The plug-in's bundle: its nibs and images, announced to the toolkit under
// the plug-in's bundle identifier for as long as the plug-in is loaded.
#pragma once
#include "AITypes.h"

namespace appkit {
class Bundle;
}

void registerPluginBundle(SPPluginRef plugin);
void unregisterPluginBundle();
// The bundle while it is registered, else null.
const appkit::Bundle* pluginBundle();
