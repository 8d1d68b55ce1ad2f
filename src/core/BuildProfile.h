// What sets one build apart from the others. Each build links exactly one
// profile (src/builds/); everything else is compiled once per real-number type.
#pragma once
#include <span>

#include "framework/Suites.h"

enum class DisplayScalingSource {
  one,             // panel sizes are not scaled
  askHost,         // the host reports the display scale
  hostPreference,  // the scale is read from a host preference
};

struct BuildProfile {
  const char* name;
  std::span<const SuiteVersion> suites;
  // Only the reference build asks once more for a refused suite, at its
  // alternative version.
  bool retriesRefusedSuite;
  int32_t liveEffectStyleFilterFlags;
  // The paths styled by Border and Neon get their stroke alignment reset.
  bool resetsStrokeAlignment;
  // The build makes its tool cursors itself from its own images.
  bool makesOwnCursors;
  DisplayScalingSource displayScaling;
};

const BuildProfile& buildProfile();
