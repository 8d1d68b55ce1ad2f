// Colours as a script writes them:
//   none | #rrggbb | gray(ink) | rgb(r,g,b) | cmyk(c,m,y,k) | spot(name,tint)
//   | gradient(name[,angle in degrees])
// with components from 0 to 1 (a gray ink of 0 is white). A gradient is laid
// over the bounds of the art it paints: left to right turned by the angle, or
// from the centre out for a radial one.
#pragma once
#include <string>

#include "document/Document.h"

namespace kxscript {

// Throws ScriptError; bounds are the painted art's (for gradients).
AIColor parseColor(const std::string& text, const kxhost::doc::Document& document, const AIRealRect& bounds);

}  // namespace kxscript
