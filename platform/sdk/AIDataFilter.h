// Reading a plug-in's own resources as a chain of data filters. The stand-in
// host keeps a plug-in's resources as files beside its library:
//   <folder of the library>/<library name without ".so">.resources/<TYPE>/<ID>
// TYPE is the four characters of the type (for 'PNGI', "PNGI") and ID the
// decimal id; the file holds the resource's bytes and nothing else.
#pragma once
#include <cstddef>

#include "AITypes.h"

#define kAIDataFilterSuite "AI Data Filter Suite"

typedef struct _t_AIDataFilter* AIDataFilterHandle;

struct AIDataFilterSuite {
  // A filter reading the plug-in's resource of that type and id; the name must
  // be empty or null. A missing resource is kResourceNotFoundErr and no filter.
  AIErr (*NewResourceDataFilter)(SPPluginRef plugin, int32_t type, int32_t id, const char* name,
                                 AIDataFilterHandle* filter) KX_NODISCARD;
  // Reads at most *count bytes into buffer; *count becomes the number read
  // (fewer at the end of the resource, 0 past it).
  AIErr (*ReadDataFilter)(AIDataFilterHandle filter, char* buffer, size_t* count) KX_NODISCARD;
  // Takes the filter out of its chain and frees it; *next becomes the filter
  // after it, or null.
  AIErr (*UnlinkDataFilter)(AIDataFilterHandle filter, AIDataFilterHandle* next) KX_NODISCARD;
};
