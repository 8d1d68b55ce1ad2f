// Named tags on art, each of a type: "string" (the value is a const char*, read
// into a char buffer of the given size), "integer" (int32_t), "boolean"
// (ASBoolean) or "real" (AIReal). Tags are copied and undone with the art.
#pragma once
#include <cstddef>

#include "AIErrors.h"

#define kAIArtTagSuite "AI Art Tag Suite"

constexpr AIErr kTagNotFoundErr = kx_fourcc("TAG?");
constexpr AIErr kTagTypeErr = kx_fourcc("TGTY");  // the tag exists with another type

struct AIArtTagSuite {
  AIErr (*SetTag)(AIArtHandle art, const char* name, const char* type, const void* value) KX_NODISCARD;
  // size is the room at value: the buffer for a string, the value's size otherwise.
  AIErr (*GetTag)(AIArtHandle art, const char* name, const char* type, void* value, size_t size) KX_NODISCARD;
  AIErr (*RemoveTag)(AIArtHandle art, const char* name) KX_NODISCARD;
  AIErr (*CountTags)(AIArtHandle art, int32_t* count) KX_NODISCARD;
  AIErr (*GetNthTag)(AIArtHandle art, int32_t n, char* name, size_t capacity) KX_NODISCARD;
};
