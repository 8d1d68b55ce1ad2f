// The "result NAME" command: the leaves of the result art of the live object
// that holds the art named NAME (or is it), top first, one line each:
//   KIND left L bottom B right R top T fill PAINT stroke PAINT [WIDTH] opacity O [clip]
// Bounds are the visible bounds, to 0.01; a paint is none, gray(ink),
// rgb(r,g,b), cmyk(c,m,y,k), spot(name,tint), gradient(name) or
// pattern(name), components to 0.001; the opacity is the leaf's times its
// containers' inside the result; clip marks a clipping path.
#pragma once
#include <iosfwd>
#include <string>

#include "document/Document.h"

namespace kxscript {

// A paint as the lines above write it.
std::string paintOf(const kxhost::doc::Document& document, const AIColor& color);
// Throws ScriptError when the art lies in no live object.
void printResultArt(const kxhost::doc::Document& document, kxhost::doc::ArtId art, const std::string& name,
                    std::ostream& out);

}  // namespace kxscript
