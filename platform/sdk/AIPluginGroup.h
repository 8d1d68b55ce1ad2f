// Plug-in group classes: a plug-in registers a class for the live objects it
// keeps; the host then sends it ("AI Plugin Group", "AI Notify Edits") when an
// object of the class was edited and ("AI Plugin Group", "AI Update") when its
// result art must be rebuilt. Documents store objects by class name.
#pragma once
#include <cstddef>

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
                            AIPluginGroupHandle* entry) KX_NODISCARD;
  // The name the host shows for objects of the class.
  AIErr (*SetAIPluginGroupDisplayName)(AIPluginGroupHandle entry, const char* displayName) KX_NODISCARD;

  // Plug-in objects: plug-in art (kPluginArt) with a class, edit art the user
  // changes, result art the class's plug-in builds, and data bytes with a
  // version. Changing the edit art or the data marks the object; the host sends
  // the update message for every marked object once the message that changed
  // it returns (or when the plug-in lets the host idle), once per object.
  // Changes made while an object is being updated do not mark it again.
  // Other art answers kWrongArtTypeErr.
  // Gives the object a registered class (kBadParameterErr for another handle).
  AIErr (*UseAIPluginGroup)(AIArtHandle art, AIPluginGroupHandle entry) KX_NODISCARD;
  // Null for an object without a class.
  AIErr (*GetPluginArtPluginGroup)(AIArtHandle art, AIPluginGroupHandle* entry) KX_NODISCARD;
  AIErr (*GetPluginArtEditArt)(AIArtHandle art, AIArtHandle* editArt) KX_NODISCARD;
  AIErr (*GetPluginArtResultArt)(AIArtHandle art, AIArtHandle* resultArt) KX_NODISCARD;
  AIErr (*GetPluginArtVersion)(AIArtHandle art, AIReal* version) KX_NODISCARD;
  AIErr (*SetPluginArtVersion)(AIArtHandle art, AIReal version) KX_NODISCARD;
  AIErr (*GetPluginArtDataCount)(AIArtHandle art, size_t* count) KX_NODISCARD;
  // Shortens the data or lengthens it with zero bytes.
  AIErr (*SetPluginArtDataCount)(AIArtHandle art, size_t count) KX_NODISCARD;
  // The bytes from start; a range past the data's end is kBadParameterErr.
  AIErr (*GetPluginArtDataRange)(AIArtHandle art, void* data, size_t start, size_t count) KX_NODISCARD;
  AIErr (*SetPluginArtDataRange)(AIArtHandle art, const void* data, size_t start, size_t count) KX_NODISCARD;
};
