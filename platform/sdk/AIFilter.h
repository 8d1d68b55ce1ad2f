// Filters: the host makes a menu item for each under its category and, when it
// is chosen, sends ("AI Filter", "AI Get Parameters") and, when that succeeds,
// ("AI Filter", "AI Go").
#pragma once
#include "SPMessages.h"

#define kAIFilterSuite "AI Filter Suite"
#define kCallerAIFilter "AI Filter"
#define kSelectorAIGetFilterParameters "AI Get Parameters"
#define kSelectorAIGoFilter "AI Go"

typedef struct _t_AIFilterParameters* AIFilterParameters;

// Texts as length-prefixed strings.
struct PlatformAddFilterData {
  const unsigned char* category;
  const unsigned char* title;
};

struct AIFilterMessage {
  SPMessageData d;
  AIFilterHandle filter;
  // What the plug-in keeps for the filter between its messages.
  AIFilterParameters parameters;
};

struct AIFilterSuite {
  // Names are unique; a name in use or null arguments fail with kBadParameterErr.
  AIErr (*AddFilter)(SPPluginRef self, const char* name, const PlatformAddFilterData* data, int32_t options,
                     AIFilterHandle* filter) KX_NODISCARD;
  // The menu item the host made for the filter.
  AIErr (*GetFilterMenuItem)(AIFilterHandle filter, AIMenuItemHandle* item) KX_NODISCARD;
};
