// The bridge through which the controllers reach the panel utilities.
#pragma once
#include "AITypes.h"

// A screen position.
struct _t_ADMPoint {
  int32_t h;
  int32_t v;
};

class cQVRUIUtils {
 public:
  // Moves the host panel to the screen position; 0 whatever the host answers.
  static AIErr Move(AIPanelRef panel, _t_ADMPoint where);
  // The fractional part of the seconds since 1970 times 1e9: 0 to 999999999.
  static int getSeedByTime();
};
