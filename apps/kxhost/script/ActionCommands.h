// What a script does with the host's actions: records them while the plug-in
// is used, lists what was recorded, and plays a recorded event back.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "Host.h"

namespace kxscript {

using Words = std::vector<std::string>;

// record on|off: the host records the actions the plug-in applies, or stops.
void setRecording(kxhost::Host& host, const Words& w);
// actions: prints each recorded event by its title, with its keys by label.
void listRecordedActions(kxhost::Host& host, std::ostream& out);
// play EVENT: plays back the last recorded event of that name or title on the
// selection (an event never recorded plays with no values).
void playRecordedAction(kxhost::Host& host, const Words& w);

}  // namespace kxscript
