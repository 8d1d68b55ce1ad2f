// What a script does with the mouse and the selected tool, as a person would.
// Events come one tick of the host's clock apart; the keys named are held for
// every event of the command. An error the plug-in answers fails the line.
#pragma once
#include <string>
#include <vector>

#include "Host.h"

namespace kxscript {

using Words = std::vector<std::string>;

// drag X0 Y0 X1 Y1 [steps N] [shift] [option] [command] [discard]: down at the
// start, N drag events at even steps to the end (1 by default), up there;
// discard is held at mouse-up only. Every event is sent, also after an error.
void dragWithTool(kxhost::Host& host, const Words& w);
// mouse down|drag|up X Y [shift] [option] [command] [discard]: one event;
// discard only at up.
void mouseEvent(kxhost::Host& host, const Words& w);
// wait TICKS: the host's clock goes on (60 ticks a second).
void waitTicks(kxhost::Host& host, const Words& w);

}  // namespace kxscript
