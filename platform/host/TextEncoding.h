// Conversion between the host's character encodings (UTF-8 and Shift-JIS).
#pragma once
#include <cstddef>

#include "AITypes.h"

namespace kxhost {

// See AICharacterEncodingSuite::ConvertBuffer for the contract.
[[nodiscard]] AIErr convertEncoding(const void* src, size_t srcLength, int32_t srcEncoding, void* dst, size_t dstCapacity,
                      int32_t dstEncoding, size_t* dstLength, bool errorIfCantMap);

}  // namespace kxhost
