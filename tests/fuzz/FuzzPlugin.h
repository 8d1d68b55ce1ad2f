// The plug-in's core started once per fuzzing run, so that the code under test
// finds its globals and the host's suites.
#pragma once
#include "core/InProcessPlugin.h"

inline InProcessPlugin& fuzzPlugin() {
  static InProcessPlugin plugin;
  static const AIErr started = plugin.start();
  if (started) __builtin_trap();
  return plugin;
}
