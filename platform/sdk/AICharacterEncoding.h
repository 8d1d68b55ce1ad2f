#pragma once
#include <cstddef>
#include "AITypes.h"

#define kAICharacterEncodingSuite "AI Character Encoding Suite"

enum AICharacterEncoding : int32_t {
  kAIUTF8CharacterEncoding = 1,
  kAIJapaneseCharacterEncoding = 17,  // Shift-JIS
};

struct AICharacterEncodingSuite {
  // Converts srcLength bytes from srcEncoding into dst (at most dstCapacity bytes,
  // no terminator written); *dstLength is what was written. dst may equal src.
  // kOutputTooShortErr: the output did not fit (*dstLength holds what did).
  // kCantMapCharErr: with errorIfCantMap, a character has no mapping.
  AIErr (*ConvertBuffer)(const void* src, size_t srcLength, int32_t srcEncoding, void* dst, size_t dstCapacity,
                         int32_t dstEncoding, size_t* dstLength, ASBoolean errorIfCantMap) KX_NODISCARD;
};
