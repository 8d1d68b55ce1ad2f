// Text to outlines, as the art converter makes them.
#pragma once
#include "Document.h"

namespace kxhost::doc {

// Replaces a text frame, and every text frame inside a group or compound path,
// by a group of filled character boxes in the frame's style. Returns what now
// stands where id stood (id itself unless it was a text frame).
[[nodiscard]] AIErr convertToOutlines(Document& doc, ArtId id, ArtId* replacement);

}  // namespace kxhost::doc
