// The largest documents the panels make at ordinary values, as the script
// lines that make them in a new document: one star tiled 1,000 × 1,000 by
// Live Tiling at its panel's maximum, and Live Explosion with its Default
// Settings on a path of 32,767 anchors, the most a path holds.
#pragma once
#include <cstddef>
#include <string>

// A zigzag path named s of that many anchors, as a script line.
inline std::string zigzagPath(size_t anchors) {
  std::string line = "path s \"M 0 0";
  for (size_t i = 1; i < anchors; ++i) line += " L " + std::to_string(i) + (i % 2 ? " 7" : " 0");
  return line + "\"";
}

struct LargeDocumentScript {
  const char* name;
  std::string lines;
};

inline const LargeDocumentScript kLargeDocumentScripts[] = {
    {"StarTiled1000By1000",
     "document units=pt model=rgb\nstar s 0 0 5 20 8\nstyle s fill=#ffca28 stroke=#ff6f00 width=1\n"
     "menu \"Live Tiling\"\nflyout \"KALDORIX5: Live Tiling\" \"Default Settings\"\nselect s\n"
     "enter \"KALDORIX5: Live Tiling\" hrzCopy 1000\nenter \"KALDORIX5: Live Tiling\" vrtCopy 1000\n"
     "press \"KALDORIX5: Live Tiling\" applyPG\n"},
    {"ExplosionOf32767Anchors",
     "document units=pt model=rgb\n" + zigzagPath(32767) +
         "\nstyle s fill=none stroke=#000000 width=1\nmenu \"Live Explosion\"\n"
         "flyout \"KALDORIX5: Live Explosion\" \"Default Settings\"\nselect s\npress \"KALDORIX5: Live Explosion\" applyPG\n"},
};
