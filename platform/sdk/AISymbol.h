// Symbols: named art kept by the document outside its layers, listed in the
// order they were made, and instances of them (kSymbolArt) placed in the
// layers. An instance carries its symbol and a matrix: it draws the symbol's
// art mapped by that matrix, its bounds are that art's bounds so mapped, and
// the transform-art suite changes the matrix. Changing a symbol's art changes
// every instance and posts kAIArtSymbolSetChangedNotifier. The Symbols
// panel's selection is read through the symbol palette suite.
#pragma once
#include <cstddef>

#include "AIArt.h"

#define kAISymbolSuite "AI Symbol Suite"
#define kAISymbolPaletteSuite "AI Symbol Palette Suite"
#define kAIArtSymbolSetChangedNotifier "AI Art Symbol Set Detailed Change Notifier"

enum AISymbolChangeKind : int32_t {
  kSymbolAdded = 1,
  kSymbolDeleted = 2,
  kSymbolChanged = 3,  // the symbol's art was replaced
};

// The data of kAIArtSymbolSetChangedNotifier: the symbols concerned and, for
// each, its AISymbolChangeKind. Valid while the notification is handled.
struct AISymbolSetChangeNotifierData {
  int32_t count;
  const AISymbolHandle* symbols;
  const int32_t* changes;
};

struct AISymbolSuite {
  // The document's symbols, in the order they were made.
  AIErr (*CountSymbols)(int32_t* count) KX_NODISCARD;
  AIErr (*GetNthSymbol)(int32_t n, AISymbolHandle* symbol) KX_NODISCARD;
  AIErr (*GetSymbolName)(AISymbolHandle symbol, char* name, size_t capacity) KX_NODISCARD;
  // A new symbol whose art is a copy of art (which stays where it is).
  // Names are unique: kBadParameterErr for an empty or a taken name.
  AIErr (*NewSymbol)(AIArtHandle art, const char* name, AISymbolHandle* symbol) KX_NODISCARD;
  // The symbol's art becomes a copy of art; its instances draw the new art.
  AIErr (*SetSymbolArt)(AISymbolHandle symbol, AIArtHandle art) KX_NODISCARD;
  // A copy of the symbol's art, placed by paint order, where the symbol's art
  // lay when it was defined.
  AIErr (*CopySymbolArt)(AISymbolHandle symbol, int16_t paintOrder, AIArtHandle prep, AIArtHandle* copy) KX_NODISCARD;
  // A new instance, placed by paint order, with the identity matrix: it shows
  // the symbol's art where that art lay when it was defined.
  AIErr (*NewInstance)(AISymbolHandle symbol, int16_t paintOrder, AIArtHandle prep, AIArtHandle* instance) KX_NODISCARD;
  // kWrongArtTypeErr for art that is no instance.
  AIErr (*GetSymbolOfInstance)(AIArtHandle instance, AISymbolHandle* symbol) KX_NODISCARD;
};

struct AISymbolPaletteSuite {
  // Symbols selected in the Symbols panel.
  AIErr (*CountSelectedSymbols)(int32_t* count) KX_NODISCARD;
  ASBoolean (*IsSymbolSelected)(AISymbolHandle symbol);
};
