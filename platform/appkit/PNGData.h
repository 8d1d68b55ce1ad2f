// What an image made from PNG bytes needs of them: the signature, the size in
// the header chunk and a chunk walk that reaches the end chunk. Pixels are not
// decoded. Every read is checked against the bytes' end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "Geometry.h"

namespace appkit {

// The pixel size, or nothing when the bytes are no complete PNG.
std::optional<Size> pngSize(const uint8_t* bytes, size_t length);

}  // namespace appkit
