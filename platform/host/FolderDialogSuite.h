// The folder chooser the stand-in host offers: the scripted user answers it.
#pragma once
#include "Host.h"

namespace kxhost {

Host::SuiteOffer folderDialogSuiteOffer();

}  // namespace kxhost
