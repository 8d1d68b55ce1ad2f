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
// The longest record the writer makes, and so the longest line the reader
// takes, judged as soon as a line passes it: a plug-in object's, its data at
// its bound in hexadecimal, with room for its class name and other words.
// The other records are shorter (a path's widths, the chosen symbols of a
// document at the host's art limit), but for texts that no bound holds (names,
// tags, dictionary texts): a record whose texts pass it is not written.
inline constexpr size_t kRecordRoomBytes = size_t(1) << 16;
inline constexpr size_t kMaxRecordBytes = 2 * doc::kMaxPluginDataBytes + kRecordRoomBytes;
static_assert(doc::kMaxPathSegments * 32 <= kMaxRecordBytes);
static_assert(doc::DocumentSettings{}.maxArtCount * 12 <= kMaxRecordBytes);
// What a file may hold, set by what a document holds: as many objects as the
// host's art limit (2,000,000), each at its most, about 61 TiB (texts and
// tags, which no bound holds, aside). The writer refuses to write past it and
// the reader refuses a larger file unread; reading streams the file, so what
// opening holds follows the document, never this bound.
inline constexpr size_t kMaxFileBytes = doc::DocumentSettings{}.maxArtCount * kMaxObjectFileBytes;

}  // namespace kxhost::docfile
