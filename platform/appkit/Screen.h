// The main screen: its frame (origin at the bottom left) and how many device
// pixels make one point. There may be no main screen at all.
#pragma once
#include <optional>

#include "Geometry.h"

namespace appkit {

struct Screen {
  Rect frame = makeRect(0, 0, 1920, 1080);
  double backingScaleFactor = 1;

  static const Screen* mainScreen();
  static void setMainScreen(std::optional<Screen> screen);
};

}  // namespace appkit
