// What the writer and the reader of the document's records agree on.
#pragma once
#include <cstddef>

#include "document/Document.h"
#include "document/DocumentLimits.h"

namespace kxhost::docfile {

inline constexpr const char* kMagic = "kxdocument";
inline constexpr int kVersion = 1;
// The namespace of the records inside the SVG file, and its element.
inline constexpr const char* kNamespace = "urn:x-kxhost:document";
inline constexpr const char* kOpenElement = "<kxhost:document xmlns:kxhost=\"urn:x-kxhost:document\" version=\"1\"><![CDATA[\n";
inline constexpr const char* kCloseElement = "]]></kxhost:document>";
// The most one art object takes in the file: its plug-in data at its bound,
// in hexadecimal, the longest; a path at its segment bound takes less (a
// record of under 160 bytes a segment, drawn a few times over in the SVG).
inline constexpr size_t kMaxObjectFileBytes = 2 * doc::kMaxPluginDataBytes;
static_assert(doc::kMaxPathSegments * 1024 <= kMaxObjectFileBytes);
// What a file may hold, set by what a document holds: as many objects as the
// host's art limit (2,000,000), each at its most, about 61 TiB (texts and
// tags, which no bound holds, aside). The writer refuses to write past it and
// the reader refuses a larger file unread; reading streams the file, so what
// opening holds follows the document, never this bound.
inline constexpr size_t kMaxFileBytes = doc::DocumentSettings{}.maxArtCount * kMaxObjectFileBytes;

}  // namespace kxhost::docfile
