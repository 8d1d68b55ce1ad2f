/*
 * Carries out the script lines that define, choose, place and redefine symbols and that set a
 * path's stroke widths. symbolCommand makes a document if the host has none, then picks the work
 * by the first word. Art names are turned into ids through the caller's ScriptArt, symbol names by
 * a search of the document. A wrong word count, an unknown symbol or an error code from the
 * document ends the command with a ScriptError.
 */
#include "SymbolCommands.h"

#include "NameChoices.h"
#include "ScriptError.h"
#include "SymbolChanges.h"
#include "Tokens.h"
#include "document/ArtGeometry.h"
#include "document/Finite.h"
#include "document/Matrix.h"
#include "document/Symbols.h"
#include "document/WidthProfile.h"

namespace kxscript {
namespace {

using kxhost::doc::ArtId;
using kxhost::doc::Document;
using kxhost::doc::kNoArt;

// The limits are inclusive and count the command word too, so 5 means four arguments.
void usage(const Words& w, size_t low, size_t high, const char* text) {
  if (w.size() < low || w.size() > high) throw ScriptError(std::string("usage: ") + text);
}

void succeed(AIErr err, const std::string& what) {
  if (err) throw ScriptError("cannot " + what + " (error " + kxhost::codeText(err) + ")");
}

// The names are gathered only once the search has failed, to list the choices in the refusal.
AISymbolHandle symbolNamed(const Document& d, const std::string& name) {
  AISymbolHandle s = kxhost::doc::findSymbol(d, name);
  if (s) return s;
  std::vector<std::string> names;
  const auto& symbols = d.resources().symbols;
  for (size_t i = 0; i < symbols.size(); ++i) names.push_back(symbols.nthValue(i).name);
  throw ScriptError(kxhost::refusalWithNames("no symbol named '" + name + "'", name, names, "the symbols",
                                             "the document has no symbol"));
}

void instance(Document& d, const Words& w, ScriptArt& art) {
  usage(w, 5, 5, "instance NAME SYMBOL X Y");
  // A name whose art no longer resolves may be used again. The count comes first because indexing
  // the map with an unknown name would add an empty entry.
  if (art.names.count(w[1]) && d.resolve(art.names[w[1]]) != kNoArt)
    throw ScriptError("the name '" + w[1] + "' is taken");
  AISymbolHandle s = symbolNamed(d, w[2]);
  const double x = toNumber(w[3], "an x"), y = toNumber(w[4], "a y");
  const kxhost::doc::Box box = kxhost::doc::artBounds(d, kxhost::doc::symbolArt(d, s), nullptr, kVisibleBounds);
  // Moves the centre of the symbol art's visible bounds to (x, y): bounds from 10 to 30 across and
  // 0 to 40 up have their centre at (20, 20), so a target of (100, 50) gives a shift of (80, 30).
  // Empty bounds have no centre, and the matrix is then the identity.
  const AIRealMatrix place = box.empty() ? AIRealMatrix{1, 0, 0, 1, 0, 0}
                                         : kxhost::doc::translateMatrix(x - (box.left + box.right) / 2,
                                                                        y - (box.bottom + box.top) / 2);
  // Two finite numbers can still give a shift that is too large, so the matrix is tested before
  // the instance exists; a refused line leaves no art behind.
  finiteOrRefuse(kxhost::doc::finite(place), "the instance '" + w[1] + "'");
  ArtId made;
  succeed(kxhost::doc::newSymbolInstance(d, s, kPlaceAboveAll, kNoArt, &made), "place an instance");
  auto& props = d.editProps(made);
  props.matrix = place;
  props.name = w[1];
  art.names[w[1]] = d.handle(made);
}

// The stroke's width at each anchor of the path.
void profile(Document& d, const Words& w, ScriptArt& art) {
  usage(w, 3, 100000, "profile PATH WIDTH...");
  const ArtId path = art.named(w[1]);
  // The kind is tested before the geometry is dereferenced on the next line.
  if (!kxhost::doc::hasPathGeometry(d.node(path).kind)) throw ScriptError("'" + w[1] + "' is not a path");
  const size_t anchors = d.node(path).geometry->segments.size();
  if (w.size() - 2 != anchors)
    throw ScriptError("'" + w[1] + "' has " + std::to_string(anchors) + " anchors, " + std::to_string(w.size() - 2) +
                      " widths given");
  // The widths are gathered in full before the document is touched, so a bad one late in the line
  // changes nothing.
  std::vector<AIReal> widths;
  for (size_t i = 2; i < w.size(); ++i) {
    const AIReal width = toReal(w[i], "a width");
    if (width < 0) throw ScriptError("a width cannot be negative: '" + w[i] + "'");
    widths.push_back(width);
  }
  succeed(kxhost::doc::setWidthProfile(d, path, std::move(widths)), "set the widths");
}

}  // namespace

// ScriptArt is passed by value but holds a reference to the names, so an instance named here is
// known to the caller's later lines.
void symbolCommand(kxhost::Host& host, const Words& w, ScriptArt art) {
  if (!host.document()) host.newDocument();
  Document& d = *host.document();
  if (w[0] == "symbol") {
    usage(w, 3, 3, "symbol NAME ART");
    AISymbolHandle made;
    if (kxhost::doc::findSymbol(d, w[1])) throw ScriptError("the symbol name '" + w[1] + "' is taken");
    succeed(kxhost::doc::defineSymbol(d, art.named(w[2]), w[1], &made), "define the symbol");
  } else if (w[0] == "symbols") {
    usage(w, 2, 10000, "symbols NAME...|none");
    std::vector<AISymbolHandle> chosen;
    // The word none clears the choice only when it stands alone; beside other words it is looked
    // up as a symbol's name. An unknown name throws before chooseSymbols, which keeps the earlier
    // choice.
    if (!(w.size() == 2 && w[1] == "none"))
      for (size_t i = 1; i < w.size(); ++i) chosen.push_back(symbolNamed(d, w[i]));
    d.chooseSymbols(std::move(chosen));
  } else if (w[0] == "instance") {
    instance(d, w, art);
  } else if (w[0] == "profile") {
    profile(d, w, art);
  } else {
    // Whatever word was not matched above is handled as redefine, so the caller must pass on only
    // these five commands.
    usage(w, 3, 3, "redefine SYMBOL ART");
    succeed(kxhost::changeSymbolArt(host, symbolNamed(d, w[1]), art.named(w[2])), "redefine the symbol");
  }
}

}  // namespace kxscript
