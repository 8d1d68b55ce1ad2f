// Expanding art in the document, as the expand suite asks.
#pragma once
#include "Document.h"

namespace kxhost::doc {

// AIExpandFlag bits. Plug-in art becomes a group of copies of its result art's
// contents; a text frame its outlines; a symbol instance a copy of its
// symbol's art, transformed.
[[nodiscard]] AIErr expandArt(Document& doc, ArtId id, int32_t flags);

}  // namespace kxhost::doc
