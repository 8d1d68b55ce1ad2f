// What a script does with the document's symbols, and the stroke widths
// that the symbol path follows:
//   symbol NAME ART              a symbol NAME of a copy of the art ART
//   symbols NAME...|none         the symbols selected in the Symbols panel
//   instance NAME SYMBOL X Y     an instance of SYMBOL, named NAME, its
//                                symbol's art centred on (X, Y)
//   redefine SYMBOL ART          the symbol's art becomes a copy of ART; the
//                                plug-in hears of the change
//   profile PATH WIDTH...        the path's stroke width at each anchor, one
//                                width per anchor (AIBeautifulStrokes.h)
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Host.h"

namespace kxscript {

using Words = std::vector<std::string>;

struct ScriptArt {
  std::function<kxhost::doc::ArtId(const std::string&)> named;
  std::map<std::string, AIArtHandle>& names;
};

void symbolCommand(kxhost::Host& host, const Words& w, ScriptArt art);

}  // namespace kxscript
