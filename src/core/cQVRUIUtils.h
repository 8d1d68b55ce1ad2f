// The bridge to the panel utilities. Static members only.
#pragma once

class cQVRUIUtils {
 public:
  cQVRUIUtils() = delete;

  // The fractional part of the seconds since 1970 times 1e9: 0 to 999999999.
  static int getSeedByTime();
};
