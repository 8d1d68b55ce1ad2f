// What the writer and the reader of the document's records agree on.
#pragma once

namespace kxhost::docfile {

inline constexpr const char* kMagic = "kxdocument";
inline constexpr int kVersion = 1;
// The namespace of the records inside the SVG file, and its element.
inline constexpr const char* kNamespace = "urn:x-kxhost:document";
inline constexpr const char* kOpenElement = "<kxhost:document xmlns:kxhost=\"urn:x-kxhost:document\" version=\"1\"><![CDATA[\n";
inline constexpr const char* kCloseElement = "]]></kxhost:document>";
// What a file may hold, past which it is refused rather than read.
inline constexpr size_t kMaxFileBytes = size_t(1) << 30;

}  // namespace kxhost::docfile
