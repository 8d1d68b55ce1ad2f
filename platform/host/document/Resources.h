// The document's resources: gradients, custom (spot) colours, patterns and
// symbols, and the Symbols panel's selection, changed through
// Document::editResources (the panel's selection through chooseSymbols).
#pragma once
#include <string>
#include <vector>

#include "AICustomColor.h"
#include "AIGradient.h"
#include "ArtNode.h"
#include "HandleTable.h"

namespace kxhost::doc {

struct Gradient {
  std::string name;
  int16_t type = kLinearGradient;
  std::vector<AIGradientStop> stops;
};

struct CustomColor {
  std::string name;
  AICustomColor color{};
};

// Patterns are drawn as a hatch of their colour.
struct Pattern {
  std::string name;
  AIColor color{};
};

// A symbol's art lies outside the layers: a tree of its own, with no parent.
struct Symbol {
  std::string name;
  ArtId art = kNoArt;
};

struct Resources {
  HandleTable<AIGradientHandle, Gradient> gradients;
  HandleTable<AICustomColorHandle, CustomColor> customColors;
  HandleTable<AIPatternHandle, Pattern> patterns;
  HandleTable<AISymbolHandle, Symbol> symbols;
  // As the person chose them; symbols deleted since are passed over.
  std::vector<AISymbolHandle> selectedSymbols;
};

}  // namespace kxhost::doc
