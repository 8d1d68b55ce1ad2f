// Plug-in group classes: a plug-in registers a class for the live objects it
// keeps; the host then sends it ("AI Plugin Group", "AI Notify Edits") when an
// object of the class was edited and ("AI Plugin Group", "AI Update") when its
// result art must be rebuilt. Documents store objects by class name.
#pragma once
#include "SPMessages.h"

#define kAIPluginGroupSuite "AI Plugin Group Suite"
#define kCallerAIPluginGroup "AI Plugin Group"
#define kSelectorAINotifyEdits "AI Notify Edits"
#define kSelectorAIUpdateArt "AI Update"

struct AIAddPluginGroupData {
  int32_t major;
  int32_t minor;
  const char* desc;
};

struct AIPluginGroupMessage {
  SPMessageData d;
  AIPluginGroupHandle entry;  // the object's class
  AIArtHandle art;            // the plug-in object
};

struct AIPluginGroupSuite {
  // Registers the class name for the plug-in. A name already registered gives
  // back the class registered first, unchanged. Null arguments or an empty name
  // fail with kBadParameterErr.
  AIErr (*AddAIPluginGroup)(SPPluginRef self, const char* name, const AIAddPluginGroupData* data, int32_t options,
                            AIPluginGroupHandle* entry);
  // The name the host shows for objects of the class.
  AIErr (*SetAIPluginGroupDisplayName)(AIPluginGroupHandle entry, const char* displayName);
};
