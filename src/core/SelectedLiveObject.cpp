// The selection arrives with the host's document; until then nothing is selected.
#include "SelectedLiveObject.h"

AIPluginGroupHandle getPGEntry(bool) { return nullptr; }
