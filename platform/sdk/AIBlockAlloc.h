// Named memory blocks. The host counts them per plug-in and reports, when the
// plug-in is unloaded, every block still allocated.
#pragma once
#include <cstddef>
#include "AITypes.h"

#define kAIBlockAllocSuite "AI Block Alloc Suite"

struct AIBlockAllocSuite {
  // Allocates size bytes, zero-filled, under name (kept for the leak report).
  // Fails with kOutOfMemoryErr past the host's byte limit; *block is then null.
  AIErr (*AllocateBlock)(size_t size, const char* name, void** block) KX_NODISCARD;
  // Frees a block from AllocateBlock; an unknown pointer fails with kBadParameterErr.
  AIErr (*DisposeBlock)(void* block) KX_NODISCARD;
  AIErr (*GetBlockSize)(void* block, size_t* size) KX_NODISCARD;
};
